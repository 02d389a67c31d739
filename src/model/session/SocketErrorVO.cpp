/*
 * Cuts an error text into message and code, ignoring any piece after the second.
 */
#include "model/session/SocketErrorVO.h"

#include "core/Text.h"

namespace rummy::model {

SocketErrorVO SocketErrorVO::fromText(std::string_view text) {
    const auto pieces = core::split(text, '+');
    return {.message = pieces.front(), .errorId = pieces.size() > 1 ? pieces[1] : ""};
}

} // namespace rummy::model
