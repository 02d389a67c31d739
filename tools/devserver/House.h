#pragma once

#include "devserver/Accounts.h"
#include "devserver/Journal.h"
#include "devserver/game/Piles.h"
#include "platform/Time.h"

#include <deque>
#include <random>
#include <set>

namespace rummy::devserver {

enum class ComputerStyle {
    /// Plays to win.
    Sound,
    /// Throws away whatever it draws, and so never shows. Five of them may hold the very cards that a person
    /// needs.
    Passive,
    /// Drops at its first turn.
    Timid,
};

/// How the web side answers a form or a remote method on a bad day, as a proxy in front of a failing server
/// does, or a server under load.
struct WebTrouble {
    enum class Answer {
        /// The site's own.
        Own,
        /// A proxy's "502 Bad Gateway" page.
        BadGateway,
        /// A JSON-RPC error object; a form gets a "500 Internal Server Error" page.
        ServerError,
        /// None at all, though the connection stays open.
        Silence,
        /// A gateway's or a rate limiter's JSON of its own, without an error object, under `status`.
        GatewayJson,
        /// A body without end, as fast as the client takes it.
        Endless,
    };

    Answer answer = Answer::Own;
    /// The status of a `GatewayJson` answer: 502, 503 or 429, say.
    int status = 502;
    /// How much later the answer comes.
    platform::Seconds delay{};
};

/// What every table shares. The defaults make a fair game; tests may change them at any time.
struct House {
    Accounts accounts;
    std::mt19937 random;

    ComputerStyle computerStyle = ComputerStyle::Sound;
    /// How many computer players join a person, if the seats are there.
    int computersPerTable = 5;
    /// The seat that a join reserves, if it is free.
    int preferredSeat = 0;
    /// What a drop and go finds: "equal", "higher" or "new".
    std::string dropAndGoOffer = "equal";
    /// Used up, one each, by the next deals in which a person takes part.
    std::deque<StackedDeal> stackedDeals;

    // The sockets.

    /// The share of players coming back to a table who hear its game before its configuration, as the
    /// operator's servers may send it. Drawn from `random`.
    double gameBeforeConfigShare = 0.5;
    /// Each socket of these kinds, open or new, holds what it hears and what it would say until its kind is
    /// taken out again, as a server that hangs.
    std::set<Channel> hangingSockets;

    // The web side's bad moments.
    /// By the form's path ("/account/login") or the remote method's name
    /// ("authentication.get_session_details").
    std::map<std::string, WebTrouble> webTrouble;
};

} // namespace rummy::devserver
