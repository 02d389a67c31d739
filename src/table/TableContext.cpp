/*
 * Answers questions about the player, the log and the canvas from app-wide state, read afresh at
 * each call. The canvas functions swap the two axes while the app is not landscape, so callers get
 * landscape values either way.
 */
#include "table/TableContext.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Log.h"
#include "model/QVAppModel.h"

namespace rummy::table {

using core::Global;
using platform::Point;
using platform::Size;

bool isOwn(std::string_view playerId) {
    return !playerId.empty() && playerId == Global::alias;
}

void logTable(std::string_view text) {
    core::Log::LogMessage(text, core::Log::MESSAGE_ERR, model::QVAppModel::getInstance().currentTableId);
}

Size TableCanvas::size() {
    return core::GameProps::isLandscape() ? Size{Global::fullWidth(), Global::fullHeight()}
                                          : Size{Global::fullHeight(), Global::fullWidth()};
}

Point TableCanvas::spare() {
    return core::GameProps::isLandscape() ? Point{Global::X_ADJUST_VALUE, Global::Y_ADJUST_VALUE}
                                          : Point{Global::Y_ADJUST_VALUE, Global::X_ADJUST_VALUE};
}

Point TableCanvas::centred(Point point) {
    return point + spare() * 0.5;
}

// With a spare of {100, 40}, seat 0 shifts by {50, 40} and any other seat by {50, 0}.
Point TableCanvas::atSeat(int clientSeat, Point point) {
    return point + Point{spare().x / 2, clientSeat == 0 ? spare().y : 0};
}

} // namespace rummy::table
