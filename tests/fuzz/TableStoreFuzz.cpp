// A table's message store, fed one message for each line of the input as the table connection delivers
// them. A line that is no JSON object stands for a socket error of that text. A store step that fails on a
// missing member logs it and goes on, so exception lines are not findings here; crashes and wrong memory are.
#include "core/Json.h"
#include "fuzz/FuzzTarget.h"
#include "model/events/AppHandlerEvent.h"
#include "support/GameTest.h"
#include "table/ScriptedTable.h"

namespace rummy::test {
namespace {

using model::AppHandlerEvent;

class StoreReader : public GameTest {
public:
    void read(std::string_view input) {
        for (const std::string_view line : piecesOf(input)) {
            std::optional<core::Json> message = core::parseJson(line);
            if (!message || !message->is_object())
                _table.sendError(std::string(line));
            else if (core::textAt(*message, "class") == "reconnect")
                _table.connection.dispatch(AppHandlerEvent::HANDLE_GAMESERVER_RECONNECT);
            else
                _table.connection.dispatch(AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE, *message);
        }
    }

private:
    ScriptedTable _table;
};

} // namespace
} // namespace rummy::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rummy::test::Fuzzing<rummy::test::StoreReader>().read(rummy::test::asText(data, size));
    return 0;
}
