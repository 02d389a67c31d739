#pragma once

#include "screens/router/Topic.h"

#include <string>

namespace rummy::table {
class QVRummyGameScreen;
}

namespace rummy::screens {

/// The title-bar buttons and the menu entries that act on the current table. Without one they do nothing.
class TableButtons : public Topic {
public:
    explicit TableButtons(Router& router);

private:
    void onTitleButtonClicked(int id, table::QVRummyGameScreen& screen);
    void onMenuButtonClicked(const std::string& id, table::QVRummyGameScreen& screen);
    void toggleReportProblem(table::QVRummyGameScreen& screen);
};

} // namespace rummy::screens
