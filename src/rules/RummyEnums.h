/*
 * Gives names to the words the server uses for a table and its seats, and tells points rummy from
 * the other game types. Each constant is a compile-time view of a string literal, so it needs no
 * object and lives as long as the program. Comparison is by exact text, case included, so a value
 * may change only together with the server's.
 */
#pragma once

#include <string_view>

namespace rummy::rules {

/// The server's words for seat states, table states, game types and drop-and-go outcomes.
struct RummyEnums {
    using Word = std::string_view;

    static constexpr Word PLAYERSTATE_RESERVED = "reserved";
    static constexpr Word PLAYERSTATE_PLAYING = "playing";
    static constexpr Word PLAYERSTATE_WAITING = "waiting";
    static constexpr Word PLAYERSTATE_OUTOFROUND = "out_of_round";
    static constexpr Word PLAYERSTATE_DROPPED = "dropped";
    static constexpr Word PLAYERSTATE_WORNGSHOW = "wrong_show";
    static constexpr Word PLAYERSTATE_SPECTATING = "spectating";
    static constexpr Word PLAYERSTATE_MELDED = "melded";

    static constexpr Word STATE_WAITING = "wait_for_players";
    static constexpr Word STATE_STARTING = "starting";
    static constexpr Word STATE_GAME = "game";
    static constexpr Word STATE_PLAY = "play";
    static constexpr Word STATE_RESHUFFLE = "reshuffle";
    static constexpr Word STATE_TOSS = "toss";
    static constexpr Word STATE_SHOW = "show";
    static constexpr Word STATE_MELD = "meld";
    static constexpr Word STATE_SCORE = "score";
    static constexpr Word STATE_WINNER = "winner";
    static constexpr Word STATE_DECKCUT = "cut";

    // Game types are compared as text even where they look like numbers: "101" is a word here, not
    // an int.
    static constexpr Word GAME_TYPE_101 = "101";
    static constexpr Word GAME_TYPE_201 = "201";
    static constexpr Word GAME_TYPE_BO2 = "best_of_2";
    static constexpr Word GAME_TYPE_BO3 = "best_of_3";
    static constexpr Word GAME_TYPE_BO6 = "best_of_6";
    static constexpr Word GAME_TYPE_STRIKE = "strikes";
    static constexpr Word GAME_TYPE_NJSTRIKE = "strikes_no_joker";

    static constexpr Word GAME_DROP_AND_GO_EQUAL_TABLE = "equal";
    static constexpr Word GAME_DROP_AND_GO_HIGER_TABLE = "higher";
    static constexpr Word GAME_DROP_AND_GO_NEW_TABLE = "new";
};

/// Whether the game type is points rummy; every other type is pool or deals.
constexpr bool isPointsGame(std::string_view gameType) {
    // Matches whole words only: "strikes" and "strikes_no_joker" give true, while "best_of_2", an
    // empty text or an unknown word gives false.
    return gameType == RummyEnums::GAME_TYPE_STRIKE || gameType == RummyEnums::GAME_TYPE_NJSTRIKE;
}

} // namespace rummy::rules
