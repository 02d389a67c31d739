/*
 * Shows the tabs of a tournament round and, under them, the instructions, prizes, leaderboard or
 * winners. The owner fills the public lists and tourneyID first and then calls createTabs; each
 * change of tab, data or width ends in draw, which rebuilds the content and reports the new height
 * through _updateScroller. The owner answers scrolling with showStretch, which moves the shade and
 * the grid's window. Instructions are loaded once and kept in the model for all rounds.
 */
#include "lobby/tournaments/TourneyPrizePanel.h"

#include "core/Text.h"
#include "core/XMLLoadService.h"
#include "lobby/tabs/TabButtons.h"
#include "lobby/tournaments/TourneyGrid.h"
#include "lobby/tournaments/TourneyItemRenderers.h"
#include "lobby/tournaments/TourneyLayout.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"

namespace rummy::lobby {

using namespace tourney_layout;
using core::LoadEvent;
using model::QVAppModel;
using ui::ThemeProps;

namespace {

constexpr double HEADER_HEIGHT = 50;
constexpr double TEXT_MARGIN = 20;
/// Brings a tab's underline within the title band.
constexpr double TAB_Y = TITLE_HEIGHT - SubTabButton::HEIGHT;

} // namespace

TourneyPrizePanel::TourneyPrizePanel(std::function<void(double)> updateScroller)
    : _updateScroller(std::move(updateScroller)) {}

TourneyPrizePanel::~TourneyPrizePanel() = default;

void TourneyPrizePanel::createView() {
    _background = &addChild(getNewAppUIImage(getThemeImage(ThemeProps::WHITE_COLOR)));
    setTint(*_background, SHADE);
    _titleBand = &addChild(getFLRectSprite(1, TITLE_HEIGHT, ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
    _tabStrip = &add<platform::ScrollContainer>(platform::Size{blockWidth(), TITLE_HEIGHT},
                                                platform::Direction::Horizontal);
    _content = &add<Sprite>();
    _content->setY(TITLE_HEIGHT);
    listen(*_tabStrip, model::AppUIEvent::TAB_BUTTON_CLICKED, [this](int index) { onTabClicked(index); });
}

void TourneyPrizePanel::createTabs(const std::vector<std::string>& names, std::size_t selectedIndex) {
    clearData();
    _tabNames = names;
    for (const std::string& name : names) {
        // The index is both the tab's place in the strip and what a tap sends back, so it must
        // match the position in _tabNames.
        const int index = static_cast<int>(_tabs.size());
        _tabs.push_back(&_tabStrip->content().add<SubTabButton>(
            name, index, ThemeProps::getThemeColor(ThemeProps::PRIMARY_COLOR)));
        _tabs.back()->setPosition(index * SubTabButton::WIDTH, TAB_Y);
    }
    _tabStrip->contentChanged();
    _selectedIndex = selectedIndex;
    draw();
}

// Leaves _tabNames and _selectedIndex as they were, which is why draw checks the index against
// _tabs.
void TourneyPrizePanel::clearData() {
    _content->removeChildren();
    _tabStrip->content().removeChildren();
    _tabs.clear();
}

void TourneyPrizePanel::layOut() {
    _titleBand->setWidth(blockWidth());
    _tabStrip->setWidth(blockWidth());
    // Texts and grids take their width when they are made, so a new width means building them
    // again.
    draw();
}

void TourneyPrizePanel::showStretch(double top, double height) {
    // The shade is only as long as what is in sight, and so always reaches the foot of the window.
    _background->setY(std::max(top, 0.0));
    _background->setSize(blockWidth(), height);
    if (_grid)
        _grid->moveWindowTo(top - TITLE_HEIGHT);
}

void TourneyPrizePanel::onTabClicked(int index) {
    if (std::cmp_equal(index, _selectedIndex))
        return;
    _selectedIndex = static_cast<std::size_t>(index);
    draw();
}

void TourneyPrizePanel::draw() {
    // What follows relies on _grid and _text testing false once their views are removed here;
    // otherwise the height of the former tab would be reported.
    _content->removeChildren();
    // With no tabs the name is empty, nothing is drawn, and the height is that of the title band
    // alone.
    const std::string name = _selectedIndex < _tabs.size() ? _tabNames[_selectedIndex] : "";
    if (name == "Instructions")
        drawInstructions();
    else if (name == "Prizes")
        drawPrizes();
    else if (name == "Leaderboard")
        drawGrid<LeaderboardItemRenderer>("TrnyPrizePanel.LBListHeader", leaderList);
    else if (name == "Winners")
        drawGrid<WinnersItemRenderer>("TrnyPrizePanel.WinnerListHeader", winnerList);

    for (SubTabButton* tab : _tabs)
        tab->setSelected(std::cmp_equal(tab->btnIndex(), _selectedIndex));
    // Comes last, since the height is that of the content just built.
    _updateScroller(contentHeight());
}

void TourneyPrizePanel::drawPrizes() {
    if (prizeList.empty())
        addText().setText(
            "Cash Prizes will be declared at the beginning of third level as per the tournament "
            "filled ratio");
    else
        drawGrid<PrizeItemRenderer>("TrnyPrizePanel.PrizesListHeader", prizeList);
}

void TourneyPrizePanel::drawInstructions() {
    _helpText = addText();
    if (const core::Xml& document = QVAppModel::getInstance().tourneyInstructions) {
        showHelp(document);
        return;
    }
    _helpText->setHtmlText("<b>Please wait.. Loading data</b>");
    // Updates may redraw the tab faster than the document loads, so a load under way is left to finish.
    if (!_helpLoader)
        loadHelp();
}

template <class Renderer, class Items>
void TourneyPrizePanel::drawGrid(std::string_view headerNode, const Items& items) {
    // The window is as high as the canvas, so its rows cover whatever stretch the scroller can
    // show.
    const platform::Size window{blockWidth(), core::Global::fullHeight()};
    _grid = _content->add<TourneyGrid>(headerNode, HEADER_HEIGHT, window);
    // The grid gets its own copy of the items, so a changed list shows only after the next draw.
    _grid->show<Renderer>(items);
}

platform::Label& TourneyPrizePanel::addText() {
    const platform::TextFormat format{
        .font = "Arial", .size = 18, .color = INK, .align = platform::Align::Left};
    // The height starts at 0 and follows the text, which contentHeight then reads.
    _text = _content->add<Label>(blockWidth() - 2 * TEXT_INSET, 0, "", format);
    _text->setFit(Label::Fit::Height);
    _text->setPosition(TEXT_INSET, TEXT_MARGIN);
    return *_text;
}

void TourneyPrizePanel::loadHelp() {
    const std::string address = QVAppModel::getInstance().appConfig.at("Services.LIVE.TOURNEYINST").text();
    _helpLoader = ui::makeOwned<core::XMLLoadService>(address);
    listen(*_helpLoader, LoadEvent::XML_LOAD_SUCCESS, [this](const core::Xml& document) {
        QVAppModel::getInstance().tourneyInstructions = document;
        _helpLoader.reset();
        // The player may have moved to another tab meanwhile. The document is kept all the same,
        // and the next visit shows it without loading.
        if (_helpText)
            showHelp(document);
        _updateScroller(contentHeight());
    });
    listen(*_helpLoader, LoadEvent::XML_LOAD_ERROR, [this] {
        // The loader is asked for the reason before it is released. Once it is gone, the next draw
        // of this tab tries again.
        if (_helpText)
            _helpText->setHtmlText(_helpLoader->isMalformed() ? "Not Found"
                                                              : "<b>Error while loading data</b>");
        _helpLoader.reset();
    });
}

void TourneyPrizePanel::showHelp(const core::Xml& document) {
    // For tournament 55 this reads the element help55; a blank or absent text shows as Not Found.
    const std::string html = document.at("Lobby.TournamentHelp").child("help" + tourneyID).text();
    _helpText->setHtmlText(core::trim(html).empty() ? "Not Found" : html);
}

// A grid of 20 rows of 50 has a length of 1050 with its titles, which makes 1100 here. A text 100
// high makes 50 + 100 + 40 = 190.
double TourneyPrizePanel::contentHeight() const {
    if (_grid)
        return TITLE_HEIGHT + _grid->length();
    return TITLE_HEIGHT + (_text ? _text->height() + 2 * TEXT_MARGIN : 0);
}

} // namespace rummy::lobby
