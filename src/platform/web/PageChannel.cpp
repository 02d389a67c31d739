#include "platform/web/PageChannel.h"

namespace rummy::platform::page_channel {
namespace {

/// A message is an object of plain values and short lists; anything nested deeper is left out.
constexpr int DEEPEST = 2;

nlohmann::json parsed(const std::string& line) {
    nlohmann::json message = nlohmann::json::parse(
        line, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= DEEPEST; },
        false);
    return message.is_object() ? message : nlohmann::json();
}

} // namespace

std::vector<nlohmann::json> Reader::read(std::string_view bytes) {
    std::vector<nlohmann::json> messages;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::string_view part = bytes.substr(0, end);
        if (!_isSkipping && _line.size() + part.size() <= LONGEST_LINE)
            _line += part;
        else
            _isSkipping = true;
        if (end == std::string_view::npos)
            break;
        if (!_isSkipping)
            if (nlohmann::json message = parsed(_line); !message.is_null())
                messages.push_back(std::move(message));
        _line.clear();
        _isSkipping = false;
        bytes.remove_prefix(end + 1);
    }
    return messages;
}

std::string lineOf(const nlohmann::json& message) {
    // Invalid UTF-8 from a page's address is replaced, not thrown on.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace rummy::platform::page_channel
