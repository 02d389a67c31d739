#pragma once

#include "model/events/EventBase.h"
#include "model/events/Requests.h"
#include "model/lobby/Row.h"

#include <string>

namespace rummy::model {

/// What the app and lobby views ask for. Each climbs the display tree to whoever answers it.
struct AppUIEvent {
    // Logging in and out.
    static constexpr Event<Credentials> LOGIN_CLICKED{"AppUIEventLoginClicked", Bubbles::Yes};
    /// The password generated for the guest.
    static constexpr Event<std::string> GUEST_REGISTER_REQUEST{"AppUIEventGuestRegisterRequest",
                                                               Bubbles::Yes};
    static constexpr Event<> SHOW_REGISTRATION_FORM{"AppUIEventShowRegistrationForm", Bubbles::Yes};
    static constexpr Event<RegistrationDetails> REGISTRATION_SUBMIT{"AppUIEventRegistrationSubmit",
                                                                    Bubbles::Yes};
    static constexpr Event<> REGISTRATION_CLOSE{"AppUIEventRegistrationClose", Bubbles::Yes};
    static constexpr Event<> SHOW_FORGOTPASSWORD_FORM{"AppUIEventShowForgotPwdform", Bubbles::Yes};
    /// The user name or e-mail address as typed.
    static constexpr Event<std::string> FORGOTPASSWORD_SUBMIT{"AppUIEventForgotPwdSubmit", Bubbles::Yes};
    static constexpr Event<> FORGOTPASSWORD_CLOSE{"AppUIEventForgotPwdClose", Bubbles::Yes};
    static constexpr Event<> REQUEST_LOG_OUT{"AppUIEventRequestLogOut", Bubbles::Yes};

    // The account.
    static constexpr Event<> REQUEST_PROFILE{"AppUIEventRequestProfile", Bubbles::Yes};
    static constexpr Event<> SHOW_PROFILE{"AppUIEventShowProfile", Bubbles::Yes};
    static constexpr Event<> SHOW_CASHIER{"AppUIEventShowCashier", Bubbles::Yes};
    static constexpr Event<> REFILL_PROMO_CHIPS{"AppUIEventRefillPromoChips", Bubbles::Yes};
    /// The balances as they stand now, for a window that shows them; they come as every wallet answer does.
    static constexpr Event<> REQUEST_WALLET{"AppUIEventRequestWallet", Bubbles::Yes};
    static constexpr Event<ProblemReport> SUBMIT_REPORT_PROBLEM{"AppUIEventsubmitReportProblem",
                                                                Bubbles::Yes};

    // Within the lobby.
    static constexpr Event<LobbyTab> LOBBY_TAB_CLICKED{"AppUIEventLobbyTabClicked", Bubbles::Yes};
    /// The number of the pressed button.
    static constexpr Event<int> TAB_BUTTON_CLICKED{"AppUIEventTabButtonClicked", Bubbles::Yes};
    static constexpr Event<int> LOBBY_LIST_HEADER_CLICKED{"AppUIEventLobbyListHeaderClicked", Bubbles::Yes};
    static constexpr Event<> LOBBY_TYPE_SELECTION_CHANGE{"AppUIEventLobbyTypeSelectionChange", Bubbles::Yes};
    static constexpr Event<> MENU_CLICKED_FROM_LOBBYLIST{"AppUIEventMenuClickedFromLobbyList", Bubbles::Yes};
    static constexpr Event<> HANDLE_COMPACT_VIEW{"AppUIEventhandle_compact_view", Bubbles::Yes};
    /// The toggle's label.
    static constexpr Event<std::string> SORT_BUTTON_CLICKED{"AppUIEventSortButtonClicked", Bubbles::Yes};
    static constexpr Event<> SORT_SELECTION_CHANGE{"AppUIEventSortSelectionChange", Bubbles::Yes};
    static constexpr Event<> SORT_PANEL_SELECTION_APPLY{"AppUIEventSortPanelSelectionApply", Bubbles::Yes};
    /// The game type of the quick-join block whose amount selector opens.
    static constexpr Event<std::string> AMTSELECTOR_INIT{"AppUIEventAmtSelInt", Bubbles::Yes};
    /// The index of the chosen amount.
    static constexpr Event<int> AMT_SEL_CLICKED{"AppUIEventAmtSelClicked", Bubbles::Yes};

    // From a lobby row to a table.
    static constexpr Event<Row> JOIN_BUTTON_CLICKED{"AppUIEventJoinButtonClicked", Bubbles::Yes};
    static constexpr Event<Row> WATCH_BUTTON_CLICKED{"AppUIEventWatchButtonClicked", Bubbles::Yes};
    static constexpr Event<Row> SEND_JOIN_REQUEST_CLICKED{"AppUIEventSendJoinRequestClicked", Bubbles::Yes};
    static constexpr Event<Row> SEND_WATCH_REQUEST_CLICKED{"AppUIEventSendWatchRequestClicked", Bubbles::Yes};
    /// The `table_config` to ask the server for.
    static constexpr Event<core::Json> SEND_JOIN_REQUEST{"AppUIEventSendJoinRequest", Bubbles::Yes};
    static constexpr Event<core::Json> SEND_WATCH_REQUEST{"AppUIEventSendWatchRequest", Bubbles::Yes};
    static constexpr Event<DropAndGoRequest> SEND_SEARCH_AND_JOIN_REQUEST{
        "AppUIEventSendSearchAndJoinRequest", Bubbles::Yes};
    static constexpr Event<DropAndGoApproval> JOIN_NEW_TABLE_AFTER_DROP{"AppUIEventJoinNewTableAfterDrop",
                                                                        Bubbles::Yes};
    static constexpr Event<> GET_PLAYERTABLES_REQUEST{"AppUIEventGetPlayerTablesRequest", Bubbles::Yes};
    static constexpr Event<RunningTable> OPEN_PLAYER_TABLE{"AppUIEventOpenPlayerTable", Bubbles::Yes};

    // Favourites, by table key. Adding a table that is a favourite already removes it.
    static constexpr Event<std::string> SEND_ADD_FAVORITES{"AppUIEventSendAddFav", Bubbles::Yes};
    static constexpr Event<std::string> FAV_DELETE_CLICKED{"AppUIEventFavDeleteClicked", Bubbles::Yes};

    // Tournaments.
    static constexpr Event<Row> TRNY_JOIN_BUTTON_CLICKED{"AppUIEventTrnyJoinButtonClicked", Bubbles::Yes};
    static constexpr Event<Row> OPEN_TOURNEY_LOBBY{"AppUIEventOpenTourneyLobby", Bubbles::Yes};
    static constexpr Event<TourneyRegistration> TOURNAMENT_REGISTER_CLICKED{
        "AppUIEventTournamentRegisterClick", Bubbles::Yes};
    static constexpr Event<TourneyRound> TOURNEY_PLAYER_STATE{"AppUIEventTournamentGetPlayerState",
                                                              Bubbles::Yes};

    // The title bar.
    /// The id of the pressed button.
    static constexpr Event<int> TITLE_BUTTON_CLICKED{"AppUIEventTitleButtonClicked", Bubbles::Yes};
    /// Whether the last-hand button is offered.
    static constexpr Event<bool> UPDATE_GAME_SUMMARY_BUTTON{"AppUIEventUpdateGameSummaryButton",
                                                            Bubbles::Yes};
    /// Whether the last-hand and scoreboard buttons are shown.
    static constexpr Event<bool> VISIBLE_GAME_SUMMARY_BUTTON{"AppUIEventVisibleGameSummaryButton",
                                                             Bubbles::Yes};

    // Alerts, overlays and banners.
    static constexpr Event<std::string> SHOW_VIEWMEDIATOR_ALERT{"AppUIEventShowViewMediatoralert",
                                                                Bubbles::Yes};
    static constexpr Event<ConfirmationAlert> SHOW_CONFIRMATION_ALERT{"AppUIEventShowConfirmationAlert",
                                                                      Bubbles::Yes};
    static constexpr Event<> SHOW_GAME_WAITING_REFRESH_SCREEN{"AppUIEventShowGameWaitingRefreshScreen",
                                                              Bubbles::Yes};
    static constexpr Event<> HIDE_WAITING_SCREEN{"AppUIEventHideWaitingScreen", Bubbles::Yes};
    static constexpr Event<> WAITING_CLOSED{"AppUIEventWaitingCompClosed", Bubbles::Yes};
    static constexpr Event<> SHOW_MESSAGE_WAITING_SCREEN{"AppUIEventShowMessageWaitingScreen", Bubbles::Yes};
    static constexpr Event<> HIDE_MESSAGE_WAITING_SCREEN{"AppUIEventHideMessageWaitingScreen", Bubbles::Yes};
    static constexpr Event<> IMAGECOMP_IMAGE_LOADED{"AppUIEventImageCompImageLoaded", Bubbles::Yes};

    // Turning the canvas. An owner raises the last three on itself, and its children listen there.
    /// True asks for landscape, false for portrait.
    static constexpr Event<bool> MENU_ORIENTATION_CLICKED{"AppUIEventMenuOrientationClicked", Bubbles::Yes};
    static constexpr Event<> ORIENTATION_CHANGE{"AppUIEventOrientationChange", Bubbles::Yes};
    static constexpr Event<> CHANGE_SCREEN_VIEW_FOR_ORIENTATION{"AppUIEventChangeScreenViewForOrientation",
                                                                Bubbles::Yes};
    static constexpr Event<> CHANGE_COMP_VIEW_FOR_ORIENTATION{"AppUIEventChangeCompViewForOrientation",
                                                              Bubbles::Yes};

    // For the launcher.
    static constexpr Event<> CHECK_UPDATELISTXML{"AppUIEventCheck_updatelistxml", Bubbles::Yes};
    static constexpr Event<> NAVIGATE_TO_PREMIUM_APK_PATH{"AppUIEventNavigateToPremiumAPKPath", Bubbles::Yes};
};

} // namespace rummy::model
