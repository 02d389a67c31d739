#pragma once

#include "lobby/tournaments/TourneyLists.h"
#include "ui/QVViewComp.h"

namespace rummy::core {
class XMLLoadService;
}

namespace rummy::platform {
class ScrollContainer;
}

namespace rummy::lobby {

class SubTabButton;
class TourneyGrid;

/// The tabs at the foot of the tournament panel: instructions, prizes, and the leaderboard or the winners.
class TourneyPrizePanel : public ui::QVViewComp {
public:
    /// The owner scrolls it, and is told its height after each drawing.
    explicit TourneyPrizePanel(std::function<void(double)> updateScroller);
    ~TourneyPrizePanel() override;

    /// Replaces the tabs and draws the selected one.
    void createTabs(const std::vector<std::string>& names, std::size_t selectedIndex = 0);
    void clearData();

    /// Fits it to the canvas as it is now.
    void layOut();
    /// Says which stretch of it the owner's window shows; `top` is negative while it begins further down.
    void showStretch(double top, double height);

    // All are read when a tab is drawn.
    std::string tourneyID;
    PrizeList prizeList;
    std::vector<StandingItem> winnerList;
    std::vector<StandingItem> leaderList;

private:
    void createView() override;
    void onTabClicked(int index);
    void draw();
    void drawPrizes();
    void drawInstructions();
    template <class Renderer, class Items>
    void drawGrid(std::string_view headerNode, const Items& items);
    Label& addText();
    void loadHelp();
    void showHelp(const core::Xml& document);
    double contentHeight() const;

    std::function<void(double)> _updateScroller;
    std::vector<std::string> _tabNames;
    std::vector<SubTabButton*> _tabs;
    std::size_t _selectedIndex = 0;
    platform::Owned<core::XMLLoadService> _helpLoader;

    Image* _background = nullptr;
    Sprite* _titleBand = nullptr;
    platform::ScrollContainer* _tabStrip = nullptr;
    Sprite* _content = nullptr;
    // Each ends with the tab's content.
    platform::Ref<TourneyGrid> _grid;
    platform::Ref<Label> _text;
    platform::Ref<Label> _helpText;
};

} // namespace rummy::lobby
