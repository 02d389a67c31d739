#pragma once

#include "core/Json.h"
#include "model/lobby/LobbyTab.h"
#include "model/lobby/TourneyRound.h"
#include "model/view/ButtonVO.h"

#include <optional>
#include <string>
#include <vector>

// The payloads of the events by which views ask for things.
namespace rummy::model {

/// A login as typed.
struct Credentials {
    std::string username;
    std::string password;
};

/// The registration form as filled in.
struct RegistrationDetails {
    std::string username;
    std::string email;
    std::string password;
    std::string gender;
    std::string mobile;
    std::string bonuscode;
};

/// A support ticket.
struct ProblemReport {
    std::string message;
    /// "game_error" for a problem, "block" for a report on players.
    std::string type;
    core::Json otherData;
};

/// The amount picked for a quick-join block.
struct AmountChoice {
    std::string type;
    std::string amtStr;
    /// The key of the table configuration with that amount.
    std::string hashmap;
};

/// A table at which the player still has a game running.
struct RunningTable {
    std::string hkey;
    std::string tableID;
    std::string server;
};

/// A question for the screen router's alert.
struct ConfirmationAlert {
    std::string messTxt;
    std::vector<ButtonVO> buttonsInfo;
    std::string winTitle;
};

/// Entering a tournament round, or withdrawing from it.
struct TourneyRegistration {
    enum class Action { Register, Unregister };

    std::string tournamentId;
    std::string roundId;
    std::string serverId;
    Action action = Action::Register;
    /// How the answer names the round.
    std::string tourneyDisplayID;
};

/// The table that the player wants to leave for another of the same value.
struct DropAndGoRequest {
    std::string key;
    std::string tableId;
};

/// The player has accepted the offer that was made for this table.
struct DropAndGoApproval {
    /// An amount map, or null.
    core::Json refundAmount;
    std::string tableId;
};

enum class Pile { Closed = 1, Open = 2 };

enum class HandSort { SequencesFirst = 1, SetsFirst = 2 };

enum class BuyInPurpose { BuyIn, Refill };

/// What the buy-in window opens for.
struct BuyInPrompt {
    BuyInPurpose winFor = BuyInPurpose::BuyIn;
    /// The server's seat number.
    int playerSeatId = 0;
    /// What the player has on the table already.
    double inGameAmt = 0;
};

/// Taking a seat, with the chosen amount where the table has a buy-in.
struct SitRequest {
    /// The server's seat number.
    int playerSeatId = 0;
    /// An amount map, or null.
    core::Json requestAmt;
};

} // namespace rummy::model
