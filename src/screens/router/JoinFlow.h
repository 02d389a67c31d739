#pragma once

#include "core/JsonFwd.h"
#include "screens/router/Topic.h"

namespace rummy::screens {

/// Turns a lobby row into a join, which the player confirms, or into a watch; one table at a time.
class JoinFlow : public Topic {
public:
    explicit JoinFlow(Router& router);

private:
    void onSendWatchRequestClicked(const core::Json& row);
    void onSendJoinRequestClicked(const core::Json& row);
    void showWarningForJoinGame(const core::Json& row);
    void onJoinGameConfirm();
    void join(const core::Json& row);
};

} // namespace rummy::screens
