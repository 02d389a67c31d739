#pragma once

#include "app/QVMessageHandler.h"
#include "core/Text.h"
#include "model/events/AppGameEvent.h"
#include "model/events/AppHandlerEvent.h"
#include "support/GameTest.h"

namespace rummy::test {

/// The message handler on its own, with the test in the place of the communication service.
class HandlerTest : public GameTest {
public:
    using Json = core::Json;

    HandlerTest() {
        owner.listen(handler, model::AppGameEvent::HANDLE_LOBBY_SOCKET_MESSAGE,
                     [this](const Json& notice) { notices.push_back(notice); });
    }

    void reply(const std::string& name, Json fields) {
        fields["messageName"] = name;
        service.dispatch(model::AppHandlerEvent::HANDLE_SERVER_MESSAGES, fields);
    }

    void send(const std::string& messageClass, const Json& data) {
        service.dispatch(model::AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE,
                         {{"class", messageClass}, {"data", data}});
    }

    /// Some fields of a record, as one comparable line.
    static std::string fields(const model::Row& row, std::initializer_list<const char*> names) {
        std::vector<std::string> values;
        for (const char* name : names)
            values.push_back(row ? core::textAt(*row, name) : "no row");
        return core::join(values, "|");
    }

    platform::EventDispatcher service;
    app::QVMessageHandler handler{service};
    std::vector<Json> notices;
};

} // namespace rummy::test
