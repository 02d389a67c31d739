/*
 * Reads one console line and applies it to the running server. obey splits off the command and its
 * first argument, then either acts on open connections at once or changes settings in the server
 * and its house that stay until another line changes them. Names are turned into enum values by
 * small lookups that give nothing for an unknown word, and the caller then returns its usage text.
 */
#include "devserver/Control.h"

#include "devserver/Server.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace rummy::devserver {
namespace {

std::optional<Channel> channelNamed(std::string_view name) {
    if (name == "lobby")
        return Channel::Lobby;
    if (name == "table")
        return Channel::Table;
    if (name == "web")
        return Channel::Web;
    return std::nullopt;
}

std::optional<WebTrouble::Answer> answerNamed(std::string_view name) {
    using enum WebTrouble::Answer;
    if (name == "own")
        return Own;
    if (name == "bad-gateway")
        return BadGateway;
    if (name == "server-error")
        return ServerError;
    if (name == "silence")
        return Silence;
    if (name == "gateway-json")
        return GatewayJson;
    if (name == "endless")
        return Endless;
    return std::nullopt;
}

std::optional<ComputerStyle> styleNamed(std::string_view name) {
    if (name == "sound")
        return ComputerStyle::Sound;
    if (name == "passive")
        return ComputerStyle::Passive;
    if (name == "timid")
        return ComputerStyle::Timid;
    return std::nullopt;
}

// The whole text must be a number: "12x" stops at the x and is refused, as is an empty text.
template <typename Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// The stream has already given up the command and the name, so reading goes on at the answer. For
// "trouble /account/login gateway-json 429 1.5" that leaves status 429 and a delay of 1.5 seconds.
std::string trouble(Server& server, const std::string& name, std::istringstream& words) {
    std::string answerName, status, delay;
    words >> answerName >> status >> delay;
    const auto answer = answerNamed(answerName);
    if (name.empty() || !answer)
        return "trouble <path or method> own|bad-gateway|server-error|silence|gateway-json|endless [status] [delay]";
    // A bare "own" removes the entry. With a status and a delay it is stored instead, which gives
    // the site's own answer late.
    if (*answer == WebTrouble::Answer::Own && delay.empty() && status.empty()) {
        server.house.webTrouble.erase(name);
        return {};
    }
    // What the line leaves out keeps the defaults, 502 and no delay.
    WebTrouble trouble{.answer = *answer};
    if (!status.empty()) {
        const auto code = numberIn<int>(status);
        if (!code || *code < 100 || *code > 599)
            return "The status must be a number from 100 to 599.";
        trouble.status = *code;
    }
    if (!delay.empty()) {
        const auto seconds = numberIn<double>(delay);
        if (!seconds || *seconds < 0)
            return "The delay must be a number of seconds.";
        trouble.delay = platform::Seconds(*seconds);
    }
    // Replaces any earlier trouble of that name. A bad number has returned before this, so the old
    // entry then stays.
    server.house.webTrouble[name] = trouble;
    return {};
}

} // namespace

std::string obey(Server& server, std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string command, argument;
    words >> command >> argument;
    if (command.empty())
        return {};

    if (command == "send") {
        std::string messageClass, rest;
        words >> messageClass;
        // Takes the rest of the line, so the JSON may contain spaces.
        std::getline(words, rest);
        const auto channel = channelNamed(argument);
        const auto data = core::parseJson(rest);
        if (!channel || *channel == Channel::Web || messageClass.empty() || !data)
            return "send lobby|table <message class> <json>";
        // The JSON is parsed before the first send, so a faulty line reaches no connection.
        for (Connection* connection : server.connections(*channel))
            connection->send(messageClass, *data);
        return {};
    }
    if (command == "drop" || command == "hang" || command == "answer") {
        const auto channel = channelNamed(argument);
        if (!channel)
            return command + " lobby|table|web";
        if (command == "drop") {
            // Only connections open now are dropped; new ones are not affected, unlike with
            // "hang".
            for (Connection* connection : server.connections(*channel))
                connection->drop();
        } else if (command == "hang") {
            // A set, so hanging the same kind twice still needs only one "answer".
            server.house.hangingSockets.insert(*channel);
        } else {
            server.house.hangingSockets.erase(*channel);
        }
        return {};
    }
    if (command == "refuse") {
        if (argument != "on" && argument != "off")
            return "refuse on|off";
        server.isRefusing = argument == "on";
        return {};
    }
    if (command == "trouble") {
        return trouble(server, argument, words);
    }
    if (command == "computers") {
        const auto style = styleNamed(argument);
        if (!style)
            return "computers sound|passive|timid";
        server.house.computerStyle = *style;
        return {};
    }
    return "Unknown command \"" + command + "\".";
}

} // namespace rummy::devserver
