/*
 * Fetches a document over the network or from storage, and hands the caller the same `FileContent`
 * either way.
 */
#include "core/Loading.h"

#include "core/GameProps.h"
#include "platform/net/Network.h"
#include "platform/storage/Storage.h"

namespace rummy::core {

platform::Handle loadLocation(platform::Object& owner, const std::string& location,
                              std::function<void(platform::FileContent)> onDone, std::size_t sizeLimit) {
    if (!platform::isWebAddress(location))
        return platform::Storage::read(owner, GameProps::gameDirectory() / location, std::move(onDone));

    platform::HttpRequest request = platform::HttpRequest::get(location);
    request.sizeLimit = sizeLimit;
    return platform::Network::current().send(
        owner, std::move(request), [onDone](const platform::HttpResponse& response) {
            // An answer can fail without a `failure` text, when only its status is bad; the error
            // then names the status, as in "status 404".
            if (response.isSuccess())
                onDone({.bytes = response.body});
            else
                onDone({.error = response.failure.value_or("status " + std::to_string(response.status))});
        });
}

} // namespace rummy::core
