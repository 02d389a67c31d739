#pragma once

// What the player reads when a request has come to nothing.
namespace rummy::services {

/// The request did not reach the server, or its answer never came back.
inline constexpr const char* CONNECTION_PROBLEM =
    "Problem while connecting to server.. Please check your internet connection!";

/// The server said no without saying why.
inline constexpr const char* REFUSED_WITHOUT_REASON = "The request was refused. Please try again.";

} // namespace rummy::services
