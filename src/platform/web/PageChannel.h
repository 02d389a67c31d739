#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rummy::platform {

/// The client and the process that shows its web pages talk in lines, each a word that names what it tells
/// and the words of its value, every word encoded so that it holds no blank.
///
/// To the pages' process: "window" (the client's window, once, first), "sites", "url", "scale", "place" (x,
/// y, width and height in the window's pixels) and "shown" (1 or 0). From it: "touch" ("down" or "up"),
/// "elsewhere" (an address that a link on the page leads to, off the sites) and "failed" (why no page can
/// show).
namespace page_channel {

/// Longer lines are dropped whole: no address that a page may name is that long.
constexpr std::size_t LONGEST_LINE = 64 * 1024;

struct Message {
    std::string name;
    std::vector<std::string> words;

    bool operator==(const Message&) const = default;
};

/// Cuts what arrives into messages. A line that is too long, or empty, is dropped.
class Reader {
public:
    std::vector<Message> read(std::string_view bytes);

private:
    std::string _line;
    bool _isSkipping = false;
};

std::string lineOf(const Message& message);

} // namespace page_channel
} // namespace rummy::platform
