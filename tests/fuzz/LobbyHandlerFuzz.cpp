// The lobby's message handler, fed one JSON value for each line of the input: one with a `messageName` as a
// reply of the web services, any other as a message of the lobby connection, and a line that is no JSON as a
// lobby socket error. A store that fails on a missing member logs it and goes on, so exception lines are not
// findings here; crashes and wrong memory are.
#include "app/HandlerTest.h"
#include "fuzz/FuzzTarget.h"

namespace rummy::test {
namespace {

using model::AppHandlerEvent;

class LobbyReader : public HandlerTest {
public:
    void read(std::string_view input) {
        for (const std::string_view line : piecesOf(input)) {
            const std::optional<Json> message = core::parseJson(line);
            if (!message)
                service.dispatch(AppHandlerEvent::HANDLE_LOBBY_SOCKET_ERROR, std::string(line));
            else if (core::hasValue(*message, "messageName"))
                service.dispatch(AppHandlerEvent::HANDLE_SERVER_MESSAGES, *message);
            else
                service.dispatch(AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE, *message);
        }
    }
};

} // namespace
} // namespace rummy::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rummy::test::Fuzzing<rummy::test::LobbyReader>().read(rummy::test::asText(data, size));
    return 0;
}
