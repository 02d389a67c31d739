#pragma once

#include "model/events/Requests.h"
#include "model/lobby/CompactViewItemVO.h"
#include "ui/QVSprite.h"

namespace rummy::lobby {

class AmountSelector;
class CompactSelectButton;

/// One game type of the quick-join grid: its amount, its seat count and JOIN.
///
/// The amount shown and the table joined are always read from one entry of one list, so they cannot part.
class CompactItemComp : public ui::QVSprite {
public:
    CompactItemComp(std::string type, model::CompactViewItemVO item, int compIndex);

    const std::string& type() const { return _type; }
    void layOut(platform::Size size);
    /// Drops the player's choices for that currency's defaults.
    void updateOnChipsChange(std::string betIconType, std::size_t defaultIndex);

    /// Moves the open pop-up into that part of the block's plane.
    void keepSelectorWithin(const platform::Rect& area);
    void closeSelector();

private:
    CompactSelectButton& addField(const std::string& header, double x, double width);

    bool isPoints() const;
    const std::vector<model::BetEntry>& tablesFor(int seats) const;
    /// What the player chooses: the wager, or at a points table the amount per point.
    double stakeOf(const model::BetEntry& table) const;

    void showSeats(int seats);
    void toggleSeats();
    void openSelector();
    void updateAmt(const model::AmountChoice& choice);
    void showAmount(std::size_t index);
    void join();

    std::string _type;
    model::CompactViewItemVO _item;
    std::string _betIconType = "rs";
    std::size_t _defaultIndex = 0;
    /// 0 when the currency has no table of this type.
    int _seats = 0;
    /// Of the currency and the seat count, by ascending wager.
    std::vector<model::BetEntry> _tables;
    std::size_t _chosen = 0;

    Sprite* _background = nullptr;
    Sprite* _faintLayer = nullptr;
    Label* _title = nullptr;
    Sprite* _fields = nullptr;
    CompactSelectButton* _amountField = nullptr;
    CompactSelectButton* _seatsField = nullptr;
    Button* _joinButton = nullptr;
    platform::Ref<AmountSelector> _selector;
    /// While the pop-up is open: a touch anywhere beside it closes it.
    platform::Slot _touchBeside;
};

} // namespace rummy::lobby
