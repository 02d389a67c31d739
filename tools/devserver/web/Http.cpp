/*
 * Reads HTTP requests out of a growing buffer and writes responses as bytes, with http_parser
 * doing the parsing. RequestReader keeps one Parser per request, whose callbacks collect the
 * target, headers and body over as many reads as it takes. A finished request is handed out and a
 * fresh parser takes its place, while bytes behind it stay in the caller's buffer. Bad input is
 * thrown as std::invalid_argument.
 */
#include "devserver/web/Http.h"

#include "core/Text.h"

#include <fmt/format.h>
#include <http_parser.h>

#include <stdexcept>
#include <utility>

namespace rummy::devserver {
namespace {

/// A problem report carries a screenshot.
constexpr std::size_t LARGEST_BODY = 32 << 20;

// The plus signs must go first, or an encoded one would turn into a blank too: "a+b%2Bc" gives "a
// b+c".
std::string decode(std::string_view text) {
    return core::percentDecode(core::replaceAll(std::string(text), "+", " "));
}

} // namespace

// Splits before it decodes, so an encoded "&" or "=" stays part of its name or value. Only the
// first "=" divides, so "a=b=c" gives "b=c" for "a". A part without one is passed over, and of
// equal names the last wins.
Variables parseVariables(std::string_view text) {
    Variables variables;
    for (const std::string& pair : core::split(text, '&'))
        if (const auto equals = pair.find('='); equals != std::string::npos)
            variables[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
    return variables;
}

// Parsed anew at each call, so callers that need several values should keep the result.
Variables Request::query() const {
    const auto mark = target.find('?');
    return mark == std::string::npos ? Variables() : parseVariables(target.substr(mark + 1));
}

// The length counts bytes, not characters, and tells the client where the body ends on a stream
// that stays open.
std::string Response::toBytes() const {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", status,
                       http_status_str(static_cast<http_status>(status)), contentType, body.size(), body);
}

struct RequestReader::Parser {
    http_parser state{};
    http_parser_settings settings{};
    Request request;
    std::string headerName;
    bool isInHeaderValue = false;
    bool isComplete = false;

    static Parser& of(http_parser* state) { return *static_cast<Parser*>(state->data); }

    Parser() {
        http_parser_init(&state, HTTP_REQUEST);
        // The callbacks find their way back through this address, so a Parser must never move, and
        // the reader holds it by pointer.
        state.data = this;
        // A target, name or value may arrive in several parts when the bytes come in several
        // reads, so each is appended.
        settings.on_url = [](http_parser* state, const char* at, std::size_t length) {
            of(state).request.target.append(at, length);
            return 0;
        };
        settings.on_header_field = [](http_parser* state, const char* at, std::size_t length) {
            // A name that follows a value starts a new header, while one that follows a name
            // continues it: "Ho" and then "st" make "host". Names are kept in lower case, and
            // lookups must use that.
            if (std::exchange(of(state).isInHeaderValue, false))
                of(state).headerName.clear();
            of(state).headerName += core::toLower({at, length});
            return 0;
        };
        settings.on_header_value = [](http_parser* state, const char* at, std::size_t length) {
            of(state).isInHeaderValue = true;
            of(state).request.headers[of(state).headerName].append(at, length);
            return 0;
        };
        settings.on_body = [](http_parser* state, const char* at, std::size_t length) {
            // A result other than 0 makes the parser stop with an error, which read() throws once
            // a body exceeds 32 MiB.
            return of(state).request.body.append(at, length).size() > LARGEST_BODY ? 1 : 0;
        };
        settings.on_message_complete = [](http_parser* state) {
            of(state).isComplete = true;
            // Stops the parser at the end of this request. Otherwise it would run on into the next
            // one in the same bytes and mix the two.
            http_parser_pause(state, 1);
            return 0;
        };
    }
};

RequestReader::RequestReader() : _parser(std::make_unique<Parser>()) {}

RequestReader::~RequestReader() = default;

std::optional<Request> RequestReader::read(std::string& bytes) {
    // The parser takes a length of 0 as the end of the stream, which would be an error in the
    // middle of a request.
    if (bytes.empty())
        return std::nullopt;
    // Removes just what was parsed. What follows, such as the last eight bytes of a WebSocket
    // handshake, is left for the caller.
    bytes.erase(0, http_parser_execute(&_parser->state, &_parser->settings, bytes.data(), bytes.size()));
    // Tested before the error, because the pause of a finished request is reported as an error as
    // well.
    if (_parser->isComplete) {
        const auto finished = std::exchange(_parser, std::make_unique<Parser>());
        finished->request.isPost = finished->state.method == HTTP_POST;
        return std::move(finished->request);
    }
    if (const auto error = HTTP_PARSER_ERRNO(&_parser->state); error != HPE_OK)
        throw std::invalid_argument(http_errno_description(error));
    return std::nullopt;
}

} // namespace rummy::devserver
