/*
 * Builds list rows out of labels in fixed columns and fills them from level, prize and standing
 * items. The base constructor lays out the band and the cells from the spans each renderer passes;
 * show then changes only texts, so one row can display one item after another. The texts in a show
 * must come in the same order as the spans in its constructor.
 */
#include "lobby/tournaments/TourneyItemRenderers.h"

#include "core/GameProps.h"

namespace rummy::lobby {

using ui::ThemeProps;

namespace {

constexpr double FONT_SIZE = 19;
/// Keeps a text that fills its column clear of the next.
constexpr double GUTTER = 8;

} // namespace

TourneyItemRenderer::TourneyItemRenderer(platform::Size size, std::initializer_list<Column> columns)
    : _band(&addChild(getFLRectSprite(size.width, size.height, ThemeProps::LIGHT_GRAY_COLOR))) {
    _band->setAlpha(0.5);

    TextPropVO style = ui::textStyle("ListComp.InfoTxt");
    style.fontColor = ThemeProps::BLACK_COLOR;
    style.fontSize = FONT_SIZE;
    style.hAlign = "left";
    style.autoScale = true;
    // One line high, so that a long text shrinks and does not wrap.
    style.height = FONT_SIZE * 1.4;
    // Centres the line in the row: 19 * 1.4 is 26.6 high, so in a row of 50 it starts at 11.7.
    style.y = (size.height - style.height) / 2;
    for (const Column& column : columns) {
        // The orientation is read only here, so a row keeps its columns until it is built anew. A
        // column given one span uses it both ways.
        const Span span = core::GameProps::isLandscape() ? column.landscape : column.portrait;
        // A span of {5, 100} becomes x 19 and width 92.
        style.x = INDENT + span.x;
        style.width = span.width - GUTTER;
        _cells.push_back(&addChild(getLabel(style)));
    }
}

// More texts than cells throws from at; with fewer, the remaining cells keep their former text.
void TourneyItemRenderer::showTexts(const std::vector<std::string>& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        _cells.at(column)->setText(texts[column]);
}

LevelsItemRenderer::LevelsItemRenderer(double width)
    : TourneyItemRenderer({width, HEIGHT},
                          {{{5, 100}}, {{105, 120}}, {{225, 100}}, {{325, 100}}, {{425, 100}}}) {}

void LevelsItemRenderer::show(const LevelItem& item) {
    showTexts({item.level, item.schedule, item.bet, item.qualify, item.rebuy});
}

PrizeItemRenderer::PrizeItemRenderer(double width)
    : TourneyItemRenderer({width, HEIGHT}, {{{5, 275}, {5, 500}}, {{280, 275}, {505, 500}}}) {}

void PrizeItemRenderer::show(const PrizeItem& item) {
    showTexts({std::to_string(item.position), item.prize});
}

WinnersItemRenderer::WinnersItemRenderer(double width)
    : TourneyItemRenderer({width, HEIGHT}, {{{5, 80}, {5, 120}},
                                            {{85, 175}, {125, 282}},
                                            {{255, 120}, {407, 174}},
                                            {{375, 90}, {581, 174}},
                                            {{465, 80}, {755, 120}}}) {}

void WinnersItemRenderer::show(const StandingItem& item) {
    showTexts({std::to_string(item.rank), item.player, item.amount, item.chips, item.level});
}

LeaderboardItemRenderer::LeaderboardItemRenderer(double width)
    : TourneyItemRenderer({width, HEIGHT}, {{{5, 80}, {5, 120}},
                                            {{85, 220}, {125, 350}},
                                            {{305, 100}, {475, 150}},
                                            {{405, 100}, {625, 150}}}) {}

void LeaderboardItemRenderer::show(const StandingItem& item) {
    showTexts({std::to_string(item.rank), item.player, item.chips, item.level});
}

} // namespace rummy::lobby
