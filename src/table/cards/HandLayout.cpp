/*
 * Works out the x of each card once, in the constructor, and answers every later question from
 * those slots. The slots keep the order of the hand, so the first and the last mark the ends of
 * the row. Resting places and the hit tests for a dragged card share them, so a changed
 * arrangement needs a new layout.
 */
#include "table/cards/HandLayout.h"

#include "core/GameProps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rummy::table {
namespace {

using platform::Point;
using platform::Rect;

constexpr double MARGIN = 8;
constexpr double FULL_GROUP_GAP = 65;
constexpr std::size_t MOST_GROUPS_AT_FULL_GAP = 6;

/// Only the head of a dragged card looks for its new place.
constexpr double DRAGGED_HEAD_HEIGHT = 50;
/// How far a group's front target starts before its first card.
constexpr double FRONT_TARGET_LEAD = 5;
constexpr double DROP_AREA_HEIGHT = 140;
constexpr double LEFT_DROP_AREA_X = 10;

// The result is added on top of the usual card step. Past six groups, or five with a picked card,
// the room left beside a full row is shared out in whole units: 280 over eight groups gives 280 /
// 7 = 40. The divisor is at least five here, so it cannot be zero.
double groupGap(const HandArrangement& hand, double canvasWidth) {
    const std::size_t groupCount = hand.groups().size();
    // The picked card takes the room of one gap.
    if (groupCount <= MOST_GROUPS_AT_FULL_GAP - (hand.cardCount() > HAND_SIZE ? 1 : 0))
        return FULL_GROUP_GAP;
    const double room =
        canvasWidth - (HAND_SIZE * HandLayout::CARD_STEP + HandLayout::CARD_SIZE.width + 2 * MARGIN);
    return std::min(std::trunc(room / static_cast<double>(groupCount - 1)), FULL_GROUP_GAP);
}

} // namespace

HandLayout::HandLayout(const HandArrangement& hand, double canvasWidth, double rowY)
    : _canvasWidth(canvasWidth), _rowY(rowY) {
    const double gap = groupGap(hand, canvasWidth);
    double x = MARGIN;
    for (const auto& group : hand.groups()) {
        for (const auto& card : group) {
            _slots.push_back({card.key, x, &card == &group.front()});
            x += CARD_STEP;
        }
        x += gap;
    }
    // The picked card does not count, so that the others stay where they are when it comes.
    if (_slots.size() == HAND_SIZE + 1)
        x -= CARD_STEP;
    const double lastX = _slots.empty() ? 0 : _slots.back().x;
    // Centres the row, but stops where the last card would cross the right margin; the clamp below
    // keeps a row that is too wide from moving left. Thirteen cards in three groups end at 8 + 585
    // + 195 = 788, so a canvas of 1000 shifts them by at most 106.
    const double offset = std::min((canvasWidth - x) / 2, canvasWidth - MARGIN - CARD_SIZE.width - lastX);
    for (auto& slot : _slots)
        slot.x += std::max(offset, 0.0);
}

Point HandLayout::homeOf(CardKey key) const {
    const auto slot = std::ranges::find(_slots, key, &Slot::key);
    if (slot == _slots.end())
        throw std::out_of_range("the card has no place in the row");
    return {slot->x, _rowY};
}

std::optional<CardKey> HandLayout::previewHit(CardKey dragged, Point corner) const {
    return cardHit(dragged, {corner.x, corner.y, CARD_SIZE.width, DRAGGED_HEAD_HEIGHT});
}

HandLayout::DropTarget HandLayout::dropTarget(CardKey dragged, Point corner) const {
    const Rect head{corner.x, corner.y, CARD_STEP, DRAGGED_HEAD_HEIGHT};
    // Front targets go first: each reaches from 5 before a group's first card to 40 past its left
    // edge, over the strip that cardHit would claim.
    if (const auto groupIndex = frontTargetHit(head))
        return FrontOfGroup{*groupIndex};
    if (const auto neighbour = cardHit(dragged, head))
        return AfterCard{*neighbour};
    if (const auto end = dropAreaHit({corner.x, corner.y, CARD_SIZE.width, CARD_SIZE.height}))
        return *end;
    return {};
}

std::optional<CardKey> HandLayout::cardHit(CardKey dragged, const Rect& box) const {
    for (const auto& slot : _slots)
        if (slot.key != dragged && box.overlaps({slot.x, _rowY, CARD_STEP, CARD_SIZE.height}))
            return slot.key;
    return std::nullopt;
}

std::optional<std::size_t> HandLayout::frontTargetHit(const Rect& box) const {
    // Counts the slots that start a group, so it matches the index in the hand's groups as long as
    // none of those is empty.
    std::size_t groupIndex = 0;
    for (const auto& slot : _slots) {
        if (!slot.startsGroup)
            continue;
        if (box.overlaps({slot.x - FRONT_TARGET_LEAD, _rowY, CARD_STEP, CARD_SIZE.height}))
            return groupIndex;
        ++groupIndex;
    }
    return std::nullopt;
}

std::optional<HandEnd> HandLayout::dropAreaHit(const Rect& box) const {
    if (_slots.empty())
        return std::nullopt;
    const double lastX = _slots.back().x;
    if (box.overlaps({lastX, _rowY, _canvasWidth - lastX, DROP_AREA_HEIGHT}))
        return HandEnd::Right;
    // Starting at 10 with the first card's x as its width, the area reaches 10 into that card:
    // with the card at 114 it spans 10 to 124.
    if (box.overlaps({LEFT_DROP_AREA_X, _rowY, _slots.front().x, DROP_AREA_HEIGHT}))
        return HandEnd::Left;
    return std::nullopt;
}

} // namespace rummy::table
