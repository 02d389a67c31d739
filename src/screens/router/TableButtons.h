#pragma once

#include "screens/router/Topic.h"

#include <string>

namespace rummy::table {
class QVRummyGameScreen;
}

namespace rummy::screens {

/// The title-bar buttons that act on the current table. Without one they do nothing.
class TableButtons : public Topic {
public:
    explicit TableButtons(Router& router);

private:
    void onTitleButtonClicked(int id, table::QVRummyGameScreen& screen);
};

} // namespace rummy::screens
