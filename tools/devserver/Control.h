#pragma once

#include <string>
#include <string_view>

namespace rummy::devserver {

class Server;

/// Carries out one line of the server's console, which lets a person who plays against it by hand bring about
/// what a real server does on a bad day. Returns what went wrong, or nothing. The lines:
///
///     send lobby|table <message class> <json>    sends a message on every open connection of the kind
///     drop lobby|table|web                       closes them without a word, as a lost network does
///     hang lobby|table|web / answer ...          holds what they hear and say, as a server that hangs
///     refuse on|off                              turns new connections away
///     trouble <path or method> own|bad-gateway|server-error|silence|gateway-json [status] [delay seconds]
///     computers sound|passive|timid              how the computer players play
std::string obey(Server& server, std::string_view line);

} // namespace rummy::devserver
