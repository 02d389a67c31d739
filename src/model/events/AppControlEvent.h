#pragma once

#include "model/events/EventBase.h"
#include "model/events/Requests.h"

namespace rummy::model {

/// What the app controller tells the screen router about the session, the lobby and tournaments.
struct AppControlEvent {
    // The session. What has changed is in the models.
    static constexpr Event<> LOGIN_SUCCESSFUL{"AppControlEventLoginSuccessful", Bubbles::Yes};
    static constexpr Event<> LOGIN_FAILURE{"AppControlEventLoginFailure", Bubbles::Yes};
    static constexpr Event<> HANDLE_SESSION_RESPONSE{"AppControlEventHandleSessionResponse", Bubbles::Yes};
    /// The device's credential store has answered, later than the start: the model has the login's password.
    static constexpr Event<> REMEMBERED_PASSWORD_RECALLED{"AppControlEventRememberedPasswordRecalled",
                                                          Bubbles::Yes};
    static constexpr Event<> HANDLE_WALLET{"AppControlEventHandleWallet", Bubbles::Yes};
    static constexpr Event<> HANDLE_USER_PROFILE{"AppControlEventHandleUserProfile", Bubbles::Yes};
    static constexpr Event<> HANDLE_REGISTRATION_RESPONSE{"AppControlEventHandleRegistrationResponse",
                                                          Bubbles::Yes};
    static constexpr Event<> HANDLE_FORGOTPWD_RESPONSE{"AppControlEventHandleForgotpwdResponse",
                                                       Bubbles::Yes};
    /// The reply: `isValid`, the report's `type` and, on a failure, `errorMessage`.
    static constexpr Event<core::Json> HANDLE_REPORT_PROBLEM{"AppControlEventHandleReportProblem",
                                                             Bubbles::Yes};

    // The lobby.
    /// The count of players online has changed.
    static constexpr Event<> HANDLE_SERVER_MESSAGES{"AppControlEventHandleServerMessages", Bubbles::Yes};
    static constexpr Event<> HANDLE_FULL_LOBBYDATA{"AppControlEventHandleFullLobbyData", Bubbles::Yes};
    static constexpr Event<> HANDLE_DELTA_LOBBYDATA{"AppControlEventHandleDeltaLobbyData", Bubbles::Yes};
    static constexpr Event<> HANDLE_ACTIVE_TABLES{"AppControlEventHandleActive", Bubbles::Yes};
    static constexpr Event<> HANDLE_FAV_ADDREMOVE_RESPONSE{"AppControlEventHandleFavAddRemoveREsponse",
                                                           Bubbles::Yes};
    static constexpr Event<> HANDLE_DROP_AND_GO_RESPONSE{"AppControlEventDropAndGoResponse", Bubbles::Yes};

    // Tournaments.
    static constexpr Event<> HANDLE_TRNY_UPDATE{"AppControlEventHandleTrnyUpdate", Bubbles::Yes};
    static constexpr Event<> HANDLE_TRNY_DELTADATA{"AppControlEventHandleTrnyDeltaData", Bubbles::Yes};
    /// The reply: `isSuccess`, `message` and, on some failures, `string_code`.
    static constexpr Event<core::Json> HANDLE_TOURNAMENT_REGISTER_RESPONSE{
        "AppControlEventHandleTournamentRegisterResponse", Bubbles::Yes};
    static constexpr Event<core::Json> HANDLE_TOURNAMENT_UNREGISTER_RESPONSE{
        "AppControlEventHandleTournamentUnRegisterResponse", Bubbles::Yes};
    static constexpr Event<TourneyRound> CREATE_NEW_TOURNEYGAME_SCREEN{
        "AppControlEventCreateNewTourneyGameScreen", Bubbles::Yes};
    /// These four carry the lobby message's data, which names its `tournament_id` and `round_id`.
    static constexpr Event<core::Json> HANDLE_TOURNEY_STATE{"AppControlEventHandleTourneyState",
                                                            Bubbles::Yes};
    static constexpr Event<core::Json> HANDLE_LEVEL_CHANGE{"AppControlEventHandleLevelChange", Bubbles::Yes};
    static constexpr Event<core::Json> HANDLE_TOURNEY_PLAYERSTATE{"AppControlEventHandleTourneyPlayerState",
                                                                  Bubbles::Yes};
    static constexpr Event<core::Json> HANDLE_TOURNEY_RANKS{"AppControlEventHandleTourneyRanks",
                                                            Bubbles::Yes};

    // The location check.
    /// The player has agreed to a check.
    static constexpr Event<> HANDLE_ASKLOCATION_HANDLER{"AppControlEventHandleAskLocationHandler",
                                                        Bubbles::Yes};
    /// The player has turned the location service on.
    static constexpr Event<> HANDLE_GEO_STATUS_HANDLER{"AppControlEventHandleGeoStatusHandler", Bubbles::Yes};
    /// Whether play is allowed where the device is.
    static constexpr Event<bool> HANDLE_LOCATION_MESSAGES{"AppControlEventHandleLocationMessages",
                                                          Bubbles::Yes};
    /// A check is over, with a result or without one.
    static constexpr Event<> LOCATION_CHECK_ENDED{"AppControlEventLocationCheckEnded", Bubbles::Yes};
};

} // namespace rummy::model
