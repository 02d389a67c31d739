/*
 * Turns command-line arguments into Options and builds the help from the same table. Each rule
 * joins an option's name and help texts to a function that stores the value and answers whether it
 * will do. parse finds the rule, hands it the following argument and throws BadOption at the first
 * failure. A new row is therefore both parsed and documented, while --help is dealt with apart
 * from the table. An option given twice runs its rule twice: the later value replaces the earlier,
 * except that mappings of different ports add up.
 */
#include "platform/Options.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace rummy::platform {
namespace {

// Accepts a text only if the whole of it is one number within the bounds, both included.
// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail, as do "12px" and an
// empty text.
template <class Number>
std::optional<Number> numberIn(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The bounds are tested as a negated "inside", because a "nan" read as a double compares false
    // with everything and has to be refused.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= lowest && value <= highest))
        return std::nullopt;
    return value;
}

template <class Number>
std::optional<std::pair<Number, Number>> pairIn(std::string_view text, char separator, Number lowest,
                                                Number highest) {
    // Only the first separator splits. In "640x960x2" the right half is "960x2", which numberIn
    // refuses.
    const auto split = text.find(separator);
    if (split == std::string_view::npos)
        return std::nullopt;
    const auto first = numberIn(text.substr(0, split), lowest, highest);
    const auto second = numberIn(text.substr(split + 1), lowest, highest);
    return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

struct Rule {
    std::string_view name;
    std::string_view form;
    std::string_view meaning;
    /// What holds without the option; "{skin}" and "{app_type}" stand for the edition's.
    std::string_view byDefault;
    /// Answers whether the value is acceptable.
    bool (*read)(Options&, const std::string& value);
};

constexpr std::array RULES{
    Rule{"--screen", "WxH", "screen size in pixels, of the phone held upright",
         "640x960, reduced to fit the monitor",
         [](Options& options, const std::string& value) {
             // Each side must lie between 100 and 8192; "960x640" is kept as width 640 and height
             // 960.
             const auto size = pairIn(value, 'x', 100, 8192);
             // A phone's size is often given long side first; the window is the phone held upright either
             // way.
             if (size)
                 options.screen = {std::min(size->first, size->second), std::max(size->first, size->second)};
             return size.has_value();
         }},
    Rule{"--os", "android|ios", "the system to behave as", "android",
         [](Options& options, const std::string& value) {
             // Stored before it is checked, but a refused value never reaches the caller, because
             // parse throws and its options are lost.
             options.os = value;
             return value == "android" || value == "ios";
         }},
    Rule{"--app-type", "cash|chip", "the cash or the play-chip edition", "{app_type}",
         [](Options& options, const std::string& value) {
             options.appType = value;
             return value == "cash" || value == "chip";
         }},
    Rule{"--skin", "NAME", "fenwa, orbel or kesto", "the skin of the last start, or at the first {skin}",
         [](Options& options, const std::string& value) {
             options.skin = value;
             return !value.empty();
         }},
    Rule{"--data-dir", "DIR", "keep the game's files in DIR/rummy-client",
         "the desktop's data folder, $XDG_DATA_HOME or ~/.local/share",
         [](Options& options, const std::string& value) {
             options.dataDir = value;
             return !value.empty();
         }},
    Rule{"--location", "LAT,LON", "a fixed position in place of the position service",
         "the position service, which most desktops lack: there is no play without a position",
         [](Options& options, const std::string& value) {
             // Both halves share one range, so the wider one of the longitude is used and the
             // latitude is narrowed afterwards: "95,10" passes here and is refused by the return.
             const auto place = pairIn(value, ',', -180.0, 180.0);
             if (place)
                 options.location = {place->first, place->second};
             return place && std::abs(place->first) <= 90;
         }},
    Rule{"--port-map", "FROM:TO", "send connections to port FROM to port TO", "each port as it is",
         [](Options& options, const std::string& value) {
             // Reading into sixteen bits makes 65536 fail as out of range, and the lower bound
             // refuses 0. Naming the same FROM again replaces its target.
             const auto ports = pairIn<std::uint16_t>(value, ':', 1, 65535);
             if (ports)
                 options.portMap[ports->first] = ports->second;
             return ports.has_value();
         }},
    Rule{"--ca-file", "PEM", "trust the authority in this existing file too", "the system's authorities only",
         [](Options& options, const std::string& value) {
             options.caFile = value;
             // With an error code, a path that cannot be looked up answers false instead of
             // throwing.
             std::error_code ignored;
             return std::filesystem::is_regular_file(value, ignored);
         }},
};

} // namespace

Options Options::parse(std::span<const std::string> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Reading goes on after --help, so a bad option behind it still throws.
        if (*argument == "--help") {
            options.wantsHelp = true;
            continue;
        }
        // Names have to match in full; "--skin=fenwa" is an unknown option.
        const auto* rule = std::ranges::find(RULES, std::string_view(*argument), &Rule::name);
        if (rule == RULES.end())
            throw BadOption(fmt::format("unknown option '{}' (see --help)", *argument));
        // The next argument is the value whatever it looks like: in "--skin --os" the skin becomes
        // "--os".
        if (++argument == arguments.end())
            throw BadOption(fmt::format("{} needs a value: {}", rule->name, rule->form));
        if (!rule->read(options, *argument))
            throw BadOption(fmt::format("'{}' will not do for {} {}: {}", *argument, rule->name, rule->form,
                                        rule->meaning));
    }
    return options;
}

std::string Options::help(std::string_view skin, std::string_view appType) {
    std::string text = "Usage: rummy [options]\n\n";
    for (const Rule& rule : RULES) {
        // The default is itself a format string, known only at run time, so a literal brace in a
        // rule would have to be doubled.
        const std::string byDefault =
            fmt::format(fmt::runtime(rule.byDefault), fmt::arg("skin", skin), fmt::arg("app_type", appType));
        // Name and form are joined first, so that the padding to 24 covers both. The empty
        // argument indents the second line to the same column.
        text += fmt::format("  {:<24}{}\n  {:<24}(default: {})\n", fmt::format("{} {}", rule.name, rule.form),
                            rule.meaning, "", byDefault);
    }
    return text + fmt::format("  {:<24}{}\n", "--help", "show this text");
}

} // namespace rummy::platform
