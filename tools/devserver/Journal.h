#pragma once

#include "devserver/Protocol.h"

#include <functional>
#include <vector>

namespace rummy::devserver {

enum class Channel { Lobby, Table, Web };

/// What has passed between the server and its clients, for tests to read. Echoes are left out.
struct Journal {
    struct Entry {
        Channel channel;
        /// The message class, the remote method, or the path of another request.
        std::string name;
        /// The message's data, the call's parameters, or the variables of a form.
        Json data;
    };

    /// Off unless a test turns it on, since it only ever grows.
    bool isKept = false;
    std::vector<Entry> received;
    /// Socket messages only. An error packet is named "error", and its data holds `message` and `code`.
    std::vector<Entry> sent;
    /// Hears the name of everything that is received, kept or not.
    std::function<void(std::string_view)> onReceived;

    void noteReceived(Channel channel, std::string_view name, const Json& data) {
        if (onReceived)
            onReceived(name);
        if (isKept)
            received.push_back({channel, std::string(name), data});
    }

    void noteSent(Channel channel, std::string_view name, const Json& data) {
        if (isKept)
            sent.push_back({channel, std::string(name), data});
    }
};

} // namespace rummy::devserver
