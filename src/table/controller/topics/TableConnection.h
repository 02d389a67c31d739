#pragma once

#include "table/controller/TableTopic.h"

namespace rummy::table {

/// What the player learns of trouble on the table's connection: that it is being restored, and what the
/// server has refused.
class TableConnection : public TableTopic {
public:
    explicit TableConnection(TableParts& parts) : TableTopic(parts) {}

    void onTableConfig();
    void netConnectivity(bool isReachable);
    void onGameSocketReconnecting();
    void hideReconnectingMess();
    void onGameSocketError();

private:
    void showReconnectingMess();
    void showBuyInFalureMessage();

    /// Cleared when the connection may have been lost, until the server sends the configuration again.
    bool _isTableConfigAvailable = false;
    /// The socket that brought the configuration has reported no loss since, whatever the internet did.
    bool _isSocketUp = false;
    platform::Slot _survivalWait;
};

} // namespace rummy::table
