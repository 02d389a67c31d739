/*
 * Gives the names and argument types of the events that a ServerSocketIO raises. It dispatches the
 * state events itself; for a server message it builds a Message from the received `class` text, so
 * a constant here meets that event only through its string. Both kinds go through one dispatcher,
 * so a message class must not share its string with a state event. The two arrays group the
 * message constants by kind of connection.
 */
#pragma once

#include "core/JsonFwd.h"
#include "platform/Event.h"

#include <array>
#include <string>

namespace rummy::transport {

/// What a connection tells its owner: its changes of state, and each received message under the name of its
/// class.
struct ServerEvent {
    using Notice = platform::Event<core::Json>;
    /// Carries the whole message: `class`, `data` and whatever else the server put beside them.
    using Message = platform::Event<core::Json>;

    // Raised before the socket object exists, with the 20 s connect limit already running, so
    // whatever a listener sends now is dropped. A listener may call `closeSocket`: that cancels
    // the limit, and no socket is opened.
    static constexpr platform::Event<> CONNECTING{"server_obj_connecting"};
    /// These three carry `attemtfor`, the name of the transport.
    static constexpr Notice CONNECT{"server_obj_connect"};
    // DISCONNECT with `disconnectFor` 1 follows, unless a listener closes or replaces the
    // connection during this event. One loss can thus reach the owner as two events.
    static constexpr Notice CLOSE{"server_obj_close"};
    // Also raised when the connect limit runs out. Besides `attemtfor` it carries `type`, and
    // DISCONNECT follows on the same condition as after CLOSE.
    static constexpr Notice CONNECT_ERROR{"server_obj_connect_error"};
    /// Carries `attemtfor` for the server's disconnect packet, and `disconnectFor` at the start of every
    /// reconnect.
    static constexpr Notice DISCONNECT{"server_obj_disconnect"};
    /// The internet is back; only the owner's `init` brings the connection back too.
    static constexpr platform::Event<> RECONNECT{"server_obj_reconnect"};
    /// The server's message, a "+" and its error code.
    static constexpr platform::Event<std::string> SOCKETERROR{"SocketError"};

    // On a table's connection.
    static constexpr Message TABLE_CONFIG{"table_config"};
    static constexpr Message SEATS{"seats"};
    static constexpr Message CHAT{"chat"};
    static constexpr Message EXCHANGERATES{"exchange_rates"};
    static constexpr Message STATE{"state"};
    static constexpr Message TOSS{"toss"};
    static constexpr Message JOKER{"joker"};
    static constexpr Message OPEN_CARD{"open_card"};
    static constexpr Message DEALER{"dealer"};
    static constexpr Message HAND{"hand"};
    static constexpr Message DISCARDED_CARDS{"discarded_cards"};
    // A table's connection logs the receipt of turn, pick, discard, meld and show.
    // ServerSocketIO.cpp repeats these strings in LOGGED_MOVES, so a string changed here must
    // change there too.
    static constexpr Message TURN{"turn"};
    static constexpr Message PICK{"pick"};
    static constexpr Message DISCARD{"discard"};
    static constexpr Message DROP{"drop"};
    static constexpr Message SCORE{"score"};
    static constexpr Message REFILL{"refill"};
    static constexpr Message SHOW{"show"};
    static constexpr Message MELD{"meld"};
    // The string is plural, the constant is not. Were the string to differ from the server's
    // `class`, the message would still be dispatched, but not to listeners of this constant.
    static constexpr Message WINNER{"winners"};
    static constexpr Message GAMEID{"game_id"};
    static constexpr Message ROUND{"round_id"};
    static constexpr Message VERSION{"version"};
    static constexpr Message CRASH{"crash"};
    static constexpr Message ANNOUNCEMENT{"announcement"};
    // Only forwarded, like the other messages: the connection neither closes nor reconnects
    // because of it.
    static constexpr Message SHUTDOWN{"shutdown"};
    static constexpr Message POT{"pot"};
    static constexpr Message SPLIT{"split"};
    static constexpr Message REJOIN{"rejoin"};
    static constexpr Message RESHUFFLE{"reshuffle"};
    static constexpr Message AUTOPLAY{"auto_play"};
    static constexpr Message STATEEXTENDED{"state_extended"};
    static constexpr Message NOTIFICATION{"notifications"};
    static constexpr Message GAMETIMER{"game_timer"};
    static constexpr Message CUT{"cut"};
    static constexpr Message STAND{"stand"};
    static constexpr Message AMOUNTINFO{"amount_info"};

    // The element type is deduced, so all entries must have the same type; an event without an
    // argument would not compile here. A new table message must be added both above and in this
    // list. The list filters nothing: a received class that it lacks is still dispatched.
    static constexpr std::array TABLE_MESSAGES{TABLE_CONFIG,
                                               SEATS,
                                               CHAT,
                                               EXCHANGERATES,
                                               STATE,
                                               TOSS,
                                               JOKER,
                                               OPEN_CARD,
                                               DEALER,
                                               HAND,
                                               DISCARDED_CARDS,
                                               TURN,
                                               PICK,
                                               DISCARD,
                                               DROP,
                                               SCORE,
                                               REFILL,
                                               SHOW,
                                               MELD,
                                               WINNER,
                                               GAMEID,
                                               ROUND,
                                               VERSION,
                                               CRASH,
                                               ANNOUNCEMENT,
                                               SHUTDOWN,
                                               POT,
                                               SPLIT,
                                               REJOIN,
                                               RESHUFFLE,
                                               AUTOPLAY,
                                               STATEEXTENDED,
                                               NOTIFICATION,
                                               GAMETIMER,
                                               CUT,
                                               STAND,
                                               AMOUNTINFO};

    // On the lobby's connection.
    static constexpr Message ACTIVETABLES{"active_tables"};
    // While a long frame arrives, the lobby's echo counter may reach 20, after about 38 s without
    // traffic. If the client's socket state is then true, the limit rises to 35 instead of the
    // connection giving up; the next message sets it back to 20.
    static constexpr Message FULLSUMMARY{"full_summary"};
    static constexpr Message PARTIALSUMMARY{"partial_summary"};
    static constexpr Message SHORT_SUMMARY{"short_summary"};
    static constexpr Message DELTASUMMARY{"delta_summary"};
    static constexpr Message JOIN{"join"};
    static constexpr Message WATCH{"watch"};
    // The string has the American spelling and the constant the British one, so a text search for
    // one misses the other.
    static constexpr Message FAVOURITESLIST{"favorites"};
    static constexpr Message TOURNAMENTSUMMARY{"tournaments_full"};
    static constexpr Message TOURNEYDELTAAUMMARY{"tournaments_delta"};
    static constexpr Message TOURNEYGAMEOPEN{"tournament_allocation"};
    static constexpr Message TOURNEYRANKS{"tournament_ranks"};
    static constexpr Message TOURNEYSTATE{"tournament_state"};
    static constexpr Message TOURNEYLEVELCHANGE{"tournament_level_id"};
    static constexpr Message TOURNEYREJOIN{"tournament_rejoin"};
    static constexpr Message TOURNEYFINISH{"tournament_finish"};
    static constexpr Message TOURNEYPLAYERSTATE{"tournament_player_state"};
    static constexpr Message TOURNEYPLAYERREMOVE{"tournament_player_remove"};
    static constexpr Message SEARCHANDJOIN{"search_and_join"};

    // Has no entry in common with TABLE_MESSAGES and is likewise kept by hand. Whether a message
    // gets the lobby's treatment depends on the endpoint, not on this list.
    static constexpr std::array LOBBY_MESSAGES{ACTIVETABLES,
                                               FULLSUMMARY,
                                               PARTIALSUMMARY,
                                               SHORT_SUMMARY,
                                               DELTASUMMARY,
                                               JOIN,
                                               WATCH,
                                               FAVOURITESLIST,
                                               TOURNAMENTSUMMARY,
                                               TOURNEYDELTAAUMMARY,
                                               TOURNEYGAMEOPEN,
                                               TOURNEYRANKS,
                                               TOURNEYSTATE,
                                               TOURNEYLEVELCHANGE,
                                               TOURNEYREJOIN,
                                               TOURNEYFINISH,
                                               TOURNEYPLAYERSTATE,
                                               TOURNEYPLAYERREMOVE,
                                               SEARCHANDJOIN};
};

} // namespace rummy::transport
