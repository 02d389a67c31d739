#pragma once

#include "platform/display/Geometry.h"
#include "table/cards/CardComp.h"
#include "table/cards/HandArrangement.h"

#include <variant>
#include <vector>

namespace rummy::table {

/// Where each card of an arrangement lies in the hand's row, and what a card released at some place means.
class HandLayout {
public:
    static constexpr platform::Size CARD_SIZE{CardComp::SIZE.width * CardComp::HAND_SCALE,
                                              CardComp::SIZE.height* CardComp::HAND_SCALE};
    /// The distance between neighbours in a group, which is as much as shows of a covered card.
    static constexpr double CARD_STEP = 45;

    struct AfterCard {
        CardKey neighbour;
        bool operator==(const AfterCard&) const = default;
    };
    struct FrontOfGroup {
        std::size_t groupIndex;
        bool operator==(const FrontOfGroup&) const = default;
    };
    /// Nothing, a place in a group, or a new group at one end of the hand.
    using DropTarget = std::variant<std::monostate, AfterCard, FrontOfGroup, HandEnd>;

    HandLayout() = default;
    HandLayout(const HandArrangement& hand, double canvasWidth, double rowY);

    /// The top-left corner of a card at rest. Throws for a card that was not laid out.
    platform::Point homeOf(CardKey key) const;

    /// The card behind which a dragged card, with its top-left corner at `corner`, is shown tucked in.
    std::optional<CardKey> previewHit(CardKey dragged, platform::Point corner) const;
    DropTarget dropTarget(CardKey dragged, platform::Point corner) const;

private:
    struct Slot {
        CardKey key;
        double x;
        bool startsGroup;
    };

    std::optional<CardKey> cardHit(CardKey dragged, const platform::Rect& box) const;
    std::optional<std::size_t> frontTargetHit(const platform::Rect& box) const;
    std::optional<HandEnd> dropAreaHit(const platform::Rect& box) const;

    std::vector<Slot> _slots;
    double _canvasWidth = 0;
    double _rowY = 0;
};

} // namespace rummy::table
