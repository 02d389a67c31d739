/*
 * Gathers the views and topics of one table screen, so that each topic can reach the others
 * through a single object. Members are built from top to bottom and destroyed in reverse, which
 * makes their order part of the design.
 */
#pragma once

#include "table/controller/QVRummyGame.h"
#include "table/controller/TableViews.h"
#include "table/controller/topics/DealFlow.h"
#include "table/controller/topics/GameFlow.h"
#include "table/controller/topics/PlayerMoves.h"
#include "table/controller/topics/ResultFlow.h"
#include "table/controller/topics/TableAlerts.h"
#include "table/controller/topics/TableConnection.h"
#include "table/controller/topics/TableLeaving.h"
#include "table/controller/topics/TableWindows.h"
#include "table/controller/topics/TourneyTable.h"

namespace rummy::table {

/// What a table screen is made of, once it is built: the views, and a class for each topic.
struct TableParts : platform::Object {
    explicit TableParts(QVRummyGame& table);

    // The table and the views stand before the topics because the constructor of TableTopic reads
    // both.
    QVRummyGame& table;
    const TableViews views;

    // Each topic receives this object while the ones declared below it do not exist yet. A
    // constructor may keep the reference, but must not call those topics.
    platform::Owned<TableAlerts> alerts = platform::makeOwned<TableAlerts>(*this);
    platform::Owned<TableConnection> connection = platform::makeOwned<TableConnection>(*this);
    platform::Owned<GameFlow> flow = platform::makeOwned<GameFlow>(*this);
    platform::Owned<DealFlow> deal = platform::makeOwned<DealFlow>(*this);
    platform::Owned<ResultFlow> result = platform::makeOwned<ResultFlow>(*this);
    platform::Owned<PlayerMoves> moves = platform::makeOwned<PlayerMoves>(*this);
    platform::Owned<TableWindows> windows = platform::makeOwned<TableWindows>(*this);
    platform::Owned<TableLeaving> leaving = platform::makeOwned<TableLeaving>(*this);
    /// Only at a tournament table.
    platform::Owned<TourneyTable> tourney;
};

} // namespace rummy::table
