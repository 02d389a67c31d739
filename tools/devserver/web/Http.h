#pragma once

#include "platform/Time.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rummy::devserver {

using Variables = std::map<std::string, std::string>;

/// Reads a query, or the body of a form.
Variables parseVariables(std::string_view text);

struct Request {
    bool isPost = false;
    /// The path with its query.
    std::string target;
    /// Names are in lower case.
    Variables headers;
    std::string body;

    std::string path() const { return target.substr(0, target.find('?')); }
    Variables query() const;
};

struct Response {
    std::string body;
    std::string contentType = "text/plain";
    int status = 200;
    /// How much later it goes out.
    platform::Seconds delay{};
    /// It never goes out, and the client waits until it gives up.
    bool isWithheld = false;
    /// Goes out this many bytes at a time, one piece every `trickleEvery`, as from a server that barely
    /// keeps the connection alive. Zero sends it whole.
    std::size_t tricklePiece = 0;
    platform::Seconds trickleEvery{};
    /// Its body never ends, and comes as fast as the client takes it.
    bool isEndless = false;

    std::string toBytes() const;
};

/// Cuts a byte stream into requests.
class RequestReader {
public:
    RequestReader();
    ~RequestReader();

    /// Takes from the front of `bytes` what belongs to the next request, and returns that once it is whole.
    /// Throws `std::invalid_argument` for what is not HTTP, or is too large.
    std::optional<Request> read(std::string& bytes);

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
};

} // namespace rummy::devserver
