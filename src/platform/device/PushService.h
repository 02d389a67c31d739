#pragma once

#include "platform/Current.h"
#include "platform/EventDispatcher.h"

#include <optional>
#include <string>

namespace rummy::platform {

/// The device's push notifications.
class PushService : public EventDispatcher, public Current<PushService> {
public:
    static constexpr Event<std::string> TOKEN_GRANTED{"pushTokenGranted"};
    /// Carries the reason.
    static constexpr Event<std::string> REGISTRATION_FAILED{"pushRegistrationFailed"};
    /// Carries the push's parameters as JSON text.
    static constexpr Event<std::string> PUSH_RECEIVED{"pushReceived"};

    virtual bool isSupported() const = 0;
    /// Tells the service that the device is ready, and asks for a token.
    virtual void registerForPushes() = 0;
    /// Nothing while the device is not registered.
    virtual std::optional<std::string> token() const = 0;
    virtual std::string deviceId() const = 0;
    virtual void setTextTag(const std::string& name, const std::string& value) = 0;
    virtual void setIntTag(const std::string& name, std::int32_t value) = 0;
};

/// A desktop receives no pushes.
class UnsupportedPushService final : public PushService {
public:
    bool isSupported() const override { return false; }
    void registerForPushes() override {}
    std::optional<std::string> token() const override { return std::nullopt; }
    std::string deviceId() const override { return {}; }
    void setTextTag(const std::string&, const std::string&) override {}
    void setIntTag(const std::string&, std::int32_t) override {}
};

} // namespace rummy::platform
