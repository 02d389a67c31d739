#pragma once

#include <string>
#include <string_view>

// What every service reads from the configuration and the session, at the moment of the call.
namespace rummy::services {

/// The address at a dotted path below `Services.LIVE`.
std::string liveAddress(std::string_view path);
/// The address below `Services.LIVE` or `Services.LOCAL`, as `GameProps::CONNECT_LIVE` says.
std::string serviceAddress(std::string_view path);
std::string apiKeyId();
const std::string& loginSessionId();

} // namespace rummy::services
