/*
 * Builds requests whose size limit, deadline and redirect rule stay at their defaults.
 */
#include "platform/net/Http.h"

namespace rummy::platform {

HttpRequest HttpRequest::get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::postForm(std::string url, const Form& form) {
    // The values go by position, so they must follow the field order of `HttpRequest`.
    return {Method::Post,
            std::move(url),
            {{"Content-Type", "application/x-www-form-urlencoded"}},
            encodeForm(form)};
}

HttpRequest HttpRequest::postJson(std::string url, std::string json) {
    return {Method::Post, std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

} // namespace rummy::platform
