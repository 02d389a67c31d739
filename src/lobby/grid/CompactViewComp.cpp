/*
 * Fills a scrolling stack with one CompactItemComp for each entry of BLOCKS, and hands them the
 * currency and the default amounts of the selected tab. _blocks keeps the order of BLOCKS, so one
 * index serves both; the sub-tab changes where the blocks stand, not their order in the list. When
 * one of them opens its pop-up, the event arrives here, and the others close theirs.
 */
#include "lobby/grid/CompactViewComp.h"

#include "lobby/grid/CompactItemComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "platform/controls/ScrollContainer.h"

namespace rummy::lobby {

using model::QVAppModel;

namespace {

/// A game type, and which of its amounts, counted from the lowest, it offers first.
struct Block {
    const char* type;
    std::size_t cashDefault;
    std::size_t playChipsDefault;
};

// placeBlocks() moves the last POINTS_BLOCK_COUNT entries as a group, so the points types have to
// stay at the end.
constexpr Block BLOCKS[] = {
    {"101", 4, 1},       {"201", 5, 4},     {"best_of_3", 6, 1},
    {"best_of_2", 5, 1}, {"strikes", 6, 1}, {"strikes_no_joker", 2, 1},
};
constexpr std::size_t BLOCK_COUNT = std::size(BLOCKS);
constexpr std::size_t POINTS_BLOCK_COUNT = 2;
constexpr double LOWEST_BLOCK = 116;

} // namespace

void CompactViewComp::createView() {
    _stack = &add<platform::ScrollContainer>(platform::Size{});
    const auto& items = QVAppModel::getInstance().gameDataForCompactView;
    // at() needs the model to hold data for every type listed, so the data must be there before
    // the view is created.
    for (int index = 0; const Block& block : BLOCKS)
        _blocks.push_back(&_stack->content().add<CompactItemComp>(block.type, items.at(block.type), index++));
    listen(*_stack, model::AppUIEvent::AMTSELECTOR_INIT,
           [this](const std::string& type) { onSelectorOpened(type); });
    // Comes after the blocks are made, since it goes through all of them by index.
    onTabChange();
}

void CompactViewComp::onTabChange() {
    const QVAppModel& model = QVAppModel::getInstance();
    const bool isCash = model.selectedTab == model::CASH_TAB;
    for (std::size_t i = 0; i < BLOCK_COUNT; ++i)
        _blocks[i]->updateOnChipsChange(isCash ? "rs" : "chip",
                                        isCash ? BLOCKS[i].cashDefault : BLOCKS[i].playChipsDefault);
    // Any sub-tab other than the pool one puts the points blocks on top.
    _arePointsFirst = model.selectedSubTab != model::POOL_SUB_TAB;
    placeBlocks();
    _stack->scrollTo(0);
}

void CompactViewComp::layOut(platform::Size size) {
    _stack->setSize(size.width, size.height);
    placeBlocks();
}

void CompactViewComp::placeBlocks() {
    // The blocks share the whole area, and scroll only where it is too low for them.
    const platform::Rect area = _stack->localBounds();
    // Six blocks need at least 6 * 116 = 696. An area 600 high scrolls over 696, while one 900
    // high gives each block 150.
    const double length = std::max(area.height, LOWEST_BLOCK * BLOCK_COUNT);
    const auto topOf = [length](std::size_t place) {
        // Rounded tops, with heights taken as the difference between neighbours, leave no gaps: a
        // length of 700 gives tops at 0, 116, 233 and so on, and heights of 116 or 117.
        return std::floor(length * static_cast<double>(place) / BLOCK_COUNT);
    };
    for (std::size_t i = 0; i < BLOCK_COUNT; ++i) {
        // With points first, entries 4 and 5 go to places 0 and 1, and entry 0 to place 2.
        const std::size_t place = _arePointsFirst ? (i + POINTS_BLOCK_COUNT) % BLOCK_COUNT : i;
        _blocks[i]->setY(topOf(place));
        _blocks[i]->layOut({area.width, topOf(place + 1) - topOf(place)});
    }
    _stack->setContentLength(length);
}

void CompactViewComp::onSelectorOpened(const std::string& type) {
    for (CompactItemComp* block : _blocks) {
        // The block that opened is told by its type, which is unique within BLOCKS.
        if (block->type() != type) {
            block->closeSelector();
            continue;
        }
        // The pop-up reaches over the neighbours.
        block->bringToFront();
        // The visible area is converted to the block's own coordinates, in which the pop-up is
        // placed.
        block->keepSelectorWithin(_stack->boundsIn(*block));
    }
}

} // namespace rummy::lobby
