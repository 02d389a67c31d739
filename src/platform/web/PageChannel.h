#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace rummy::platform {

/// The client and the process that shows its web pages talk in lines, each a JSON object of what changed.
///
/// To the pages' process: "window" (the client's window, once, first), "sites", "url", "scale" and "place"
/// ([x, y, width, height] in the window's pixels) and "shown". From it: "touch" ("down" or "up"), "elsewhere"
/// (an address that a link on the page leads to, off the sites) and "failed" (why no page can show).
namespace page_channel {

/// Longer lines are dropped whole: no address that a page may name is that long.
constexpr std::size_t LONGEST_LINE = 64 * 1024;

/// Cuts what arrives into messages. A line that is too long, or that is not a JSON object, is dropped.
class Reader {
public:
    std::vector<nlohmann::json> read(std::string_view bytes);

private:
    std::string _line;
    bool _isSkipping = false;
};

std::string lineOf(const nlohmann::json& message);

} // namespace page_channel
} // namespace rummy::platform
