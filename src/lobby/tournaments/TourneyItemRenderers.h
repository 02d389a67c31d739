#pragma once

#include "lobby/tournaments/TourneyLists.h"
#include "ui/QVSprite.h"

#include <initializer_list>

namespace rummy::lobby {

/// A row of one of the tournament panel's lists: texts in fixed columns, every second row on a band.
class TourneyItemRenderer : public ui::QVSprite {
public:
    /// The room before the first column, in the rows and in their header alike.
    static constexpr double INDENT = 14;

    void setIndex(std::size_t index) { _band->setVisible(index % 2 == 1); }

protected:
    struct Span {
        double x;
        double width;
    };
    struct Column {
        Span portrait;
        Span landscape = portrait;
    };

    TourneyItemRenderer(platform::Size size, std::initializer_list<Column> columns);
    void showTexts(const std::vector<std::string>& texts);

private:
    Sprite* _band;
    std::vector<Label*> _cells;
};

/// One level of the schedule.
class LevelsItemRenderer : public TourneyItemRenderer {
public:
    static constexpr double HEIGHT = 56;

    explicit LevelsItemRenderer(double width);
    void show(const LevelItem& item);
};

/// One position and its prize.
class PrizeItemRenderer : public TourneyItemRenderer {
public:
    static constexpr double HEIGHT = 50;

    explicit PrizeItemRenderer(double width);
    void show(const PrizeItem& item);
};

/// One winner of a finished round.
class WinnersItemRenderer : public TourneyItemRenderer {
public:
    static constexpr double HEIGHT = 50;

    explicit WinnersItemRenderer(double width);
    void show(const StandingItem& item);
};

/// One player of a running round.
class LeaderboardItemRenderer : public TourneyItemRenderer {
public:
    static constexpr double HEIGHT = 50;

    explicit LeaderboardItemRenderer(double width);
    void show(const StandingItem& item);
};

} // namespace rummy::lobby
