#pragma once

#include "model/events/EventBase.h"
#include "model/events/Requests.h"
#include "rules/CardId.h"

#include <optional>
#include <string>
#include <vector>

namespace rummy::platform {
struct Point;
}

namespace rummy::model {

/// What the table views ask for. Each climbs the display tree to whoever answers it.
struct GameUIEvent {
    // Within the hand and the card area.
    static constexpr Event<> USER_CARD_SELECTED{"GameUIEventUserCardSelected", Bubbles::Yes};
    static constexpr Event<> CARD_MOVED{"GameUIEventCardMoved", Bubbles::Yes};
    /// Where the finger is on the stage.
    static constexpr Event<platform::Point> PLAYER_CARD_DRAGGING{"GameUIEventPlayerCardDragging",
                                                                 Bubbles::Yes};
    static constexpr Event<> CARD_DRAG_COMPLETE{"GameUIEventCardDragComplete", Bubbles::Yes};
    static constexpr Event<HandSort> SORT_BUTTON_CLICKED{"GameUIEventSortButtonClicked", Bubbles::Yes};
    static constexpr Event<> ENABLE_SORT_BUTTONS{"GameUIEventEnableSortButtons", Bubbles::Yes};
    static constexpr Event<> DISABLE_SORT_BUTTONS{"GameUIEventDisableSortButtons", Bubbles::Yes};
    static constexpr Event<> DISPLAY_SHOW_BUTTON{"GameUIEventDisplayShowButton", Bubbles::Yes};
    static constexpr Event<bool> ENABLE_SHOW_BUTTON{"GameUIEventEnableShowButton", Bubbles::Yes};
    static constexpr Event<> UPDATE_OPEN_DECK_CARD{"GameUIEventUpdateOpendeckCard", Bubbles::Yes};
    static constexpr Event<rules::CardGroups> DO_MELD_GROUPS_CARDS{"GameUIEventDoMeldGroupsCards",
                                                                   Bubbles::Yes};

    // A turn.
    /// The index of the card at which to cut; nothing to skip the cut.
    static constexpr Event<std::optional<int>> DECK_CUT_CLICKED{"GameUIEventDeckCutClicked", Bubbles::Yes};
    static constexpr Event<Pile> USER_PICKED_CLOSE_DECK{"GameUIEventUserPickCloseDeck", Bubbles::Yes};
    static constexpr Event<Pile> USER_PICKED_OPEN_DECK{"GameUIEventUserPickOpenDeck", Bubbles::Yes};
    static constexpr Event<> SEND_PICK_CLOSE_DECK{"GameUIEventSendPickCloseDeck", Bubbles::Yes};
    static constexpr Event<> SEND_PICK_OPEN_DECK{"GameUIEventSEndPickOpenDeck", Bubbles::Yes};
    static constexpr Event<rules::CardId> USER_DISCARD_CARD{"GameUIEventUserDiscardCard", Bubbles::Yes};
    static constexpr Event<rules::CardGroups> REQUEST_MELD_GROUPS_CARDS{"GameUIEventRequestMeldGroupsCards",
                                                                        Bubbles::Yes};
    static constexpr Event<> SEND_HAND_REQUEST{"GameUIEventSendHandRequest", Bubbles::Yes};
    /// The id of the player whose discards to show; the target is their seat.
    static constexpr Event<std::string> SHOW_DISCARD_PANEL{"GameUIEventShowDiscardPanel", Bubbles::Yes};

    // Showing and declaring.
    static constexpr Event<> CARDS_SHOW_CLICKED{"GameUIEventCardsShowClicked", Bubbles::Yes};
    static constexpr Event<rules::CardId> SHOW_CARDS{"GameUIEventShowCards", Bubbles::Yes};
    static constexpr Event<> DECLARE_CARD_CLICKED{"GameUIEventDeclareCardClicked", Bubbles::Yes};
    static constexpr Event<rules::CardGroups> DISPLAY_MELD_COMPONENT{"GameUIEventDisplayMeldComponent",
                                                                     Bubbles::Yes};
    /// True for Yes.
    static constexpr Event<bool> MELD_PREVIEW_BUTTON_CLICKED{"GameUIEventMeldPreviewButtonClicked",
                                                             Bubbles::Yes};
    static constexpr Event<rules::CardGroups> REQUEST_MELD_CARDS{"GameUIEventRequestMeldCards", Bubbles::Yes};

    // Dropping, and dropping to move to another table.
    static constexpr Event<> CARDS_DROP_CLICKED{"GameUIEventCardsDropClicked", Bubbles::Yes};
    static constexpr Event<> DROP_CARDS{"GameUIEventDropCards", Bubbles::Yes};
    static constexpr Event<> DROP_AND_GO_BUTTON_CLICKED{"GameUIEventDropAndGoButtonClick", Bubbles::Yes};
    static constexpr Event<> REQUEST_DROP_AND_GO{"GameUIEventRequestDropAndGo", Bubbles::Yes};
    static constexpr Event<> DROP_AND_GO_REFUND_REQUEST{"GameUIEventDropAndGoRefundRequest", Bubbles::Yes};
    static constexpr Event<DropAndGoRequest> INITIATE_DROP_AND_GO{"GameUIEventInitiateDropAndGo",
                                                                  Bubbles::Yes};
    static constexpr Event<DropAndGoApproval> DROP_AND_GO_APPROVED{"GameUIEventDropAndGoApproved",
                                                                   Bubbles::Yes};

    // Seats and stakes.
    static constexpr Event<BuyInPrompt> SHOW_USER_BUYIN{"GameUIEventShowUserBuyIn", Bubbles::Yes};
    static constexpr Event<SitRequest> SEND_SIT_REQUEST{"GameUIEventSendSitRequest", Bubbles::Yes};
    /// The amount map to add.
    static constexpr Event<core::Json> SEND_REFILL_REQUEST{"GameUIEventsendRefillRequest", Bubbles::Yes};
    static constexpr Event<> REJOIN_CLICKED{"GameUIEventrejoinClicked", Bubbles::Yes};
    /// The table's rejoin types.
    static constexpr Event<std::vector<std::string>> REJOIN_ACCEPTED{"GameUIEventrejoinAccepted",
                                                                     Bubbles::Yes};
    static constexpr Event<> SPLIT_CLICKED{"GameUIEventsplitClicked", Bubbles::Yes};
    static constexpr Event<> SPLIT_ACCEPTED{"GameUIEventsplitAccepted", Bubbles::Yes};

    // From a table to the screen router.
    /// The target is the table screen that is closing.
    static constexpr Event<> CLOSE_GAME_TABLE_CONFIRMED{"GameUIEventCloseGameTableConfirmed", Bubbles::Yes};
    static constexpr Event<> DISABLE_CLOSE_GAME{"GameUIEventDisableCloseGame", Bubbles::Yes};
    /// True enables the button.
    static constexpr Event<bool> DISABLE_GAME_CLOSE_BUTTON{"GameUIEventDisableGameCloseButton", Bubbles::Yes};
    static constexpr Event<> ENABLE_GAME_SCORE_BUTTON{"GameUIEventEnableGameScoreButton", Bubbles::Yes};
    static constexpr Event<> DISABLE_GAME_SCORE_BUTTON{"GameUIEventDisableGameScoreButton", Bubbles::Yes};
    static constexpr Event<> SHOW_USER_ACCOUNT{"GameUIEventShowUserAccount", Bubbles::Yes};
    static constexpr Event<TourneyRound> TOURNEY_PLAYER_STATE{"GameUIEventGetPlayerState", Bubbles::Yes};

    // Away from the table.
    /// The menu entry's id.
    static constexpr Event<std::string> MENU_BUTTON_CLICKED{"GameUIEventMenuButtonClicked", Bubbles::Yes};
    /// The side on which the menu stands.
    static constexpr Event<std::string> SLIDE_MENU_CLOSE{"GameUIEventSlideMenuClose", Bubbles::Yes};
    static constexpr Event<AmountChoice> AMOUNT_SELECTOR{"GameUIEventAmountSelector", Bubbles::Yes};
    /// True when the page was the profile page.
    static constexpr Event<bool> WEB_BROWSER_CLOSED{"GameUIEventWebBroswerClosed", Bubbles::Yes};
    static constexpr Event<> REMOVE_UPDATER_MOVIE{"GameUIEventRemoveUPdaterMovie", Bubbles::Yes};
};

} // namespace rummy::model
