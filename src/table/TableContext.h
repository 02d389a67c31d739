#pragma once

#include "platform/display/Geometry.h"

#include <string_view>

// What every part of a table needs to know of the app around it.
namespace rummy::table {

/// Stands for the table id while a tournament has no table for the player.
inline constexpr std::string_view WAITING = "Waiting";

/// Whether the player id is the alias of the one who holds this device.
bool isOwn(std::string_view playerId);

/// Writes a line of the log under the current table's id.
void logTable(std::string_view text);

/// The canvas of a table, which is the landscape one even while the table waits behind the upright lobby.
struct TableCanvas {
    /// The whole screen in design points, title bar included.
    static platform::Size size();
    /// What the screen has beyond the 960 x 640 design.
    static platform::Point spare();

    /// Where a point of the design lies when it keeps to the middle of the table.
    static platform::Point centred(platform::Point point);
    /// Where a point of a seat lies: the bottom seat follows the bottom edge, the others keep to the top.
    static platform::Point atSeat(int clientSeat, platform::Point point);
};

} // namespace rummy::table
