#pragma once

namespace rummy::model {
class QVAppModel;
}

namespace rummy::screens {

/// Turns the model's configuration into its `tabData`, `sortData` and `tourneyTabsList`. What the
/// configuration lacks comes out empty.
void readLobbyConfig(model::QVAppModel& model);

} // namespace rummy::screens
