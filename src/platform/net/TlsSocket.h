#pragma once

#include "platform/EventDispatcher.h"

#include <string>

namespace rummy::platform {

/// A TLS connection to a verified server. Letting go of it closes it, after what was written has gone out.
/// Every implementation reports only from the event loop, one event at a time, in the order in which things
/// happened, and never from inside `write`: a message read there would overtake the one that the write
/// answers.
class TlsSocket : public EventDispatcher {
public:
    /// The certificate and the host name have been verified; writing may begin.
    static constexpr Event<> READY{"ontls_ready"};
    static constexpr Event<std::string_view> DATA{"socketData"};
    /// The three ways to end, each with a description. Nothing follows any of them.
    static constexpr Event<std::string> CLOSE{"close"};
    static constexpr Event<std::string> IO_ERROR{"ioError"};
    static constexpr Event<std::string> SECURITY_ERROR{"securityError"};

    /// Sends the bytes at once. Before `READY` and after the end they are dropped.
    virtual void write(std::string_view bytes) = 0;
};

} // namespace rummy::platform
