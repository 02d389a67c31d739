#pragma once

#include <string>
#include <string_view>

namespace rummy::model {

/// An error of the lobby connection or of a table connection.
struct SocketErrorVO {
    std::string message;
    /// Empty when the server named no code.
    std::string errorId;

    /// Splits the connection's error text: the message, a "+" and the code.
    static SocketErrorVO fromText(std::string_view text);
};

} // namespace rummy::model
