#pragma once

#include "lobby/list/RecordRow.h"

namespace rummy::lobby {

class CurrencyIcon;

/// The frame of the lobby list's rows: three columns of a figure over a remark, and a button.
class LobbyItemRenderer : public RecordRow {
public:
    static constexpr double HEIGHT = 80;

protected:
    struct Column {
        Label* figure = nullptr;
        Label* remark = nullptr;

        void show(std::string figureText, std::string remarkText) const;
    };

    LobbyItemRenderer(double countX, double countWidth);

    Column _name;
    Column _amount;
    Column _count;
    CurrencyIcon* _icon = nullptr;
    Button* _action = nullptr;

private:
    Column addColumn(double x, double width, double figureIndent = 0);
};

/// One table configuration, to join or to watch.
class LobbyCGamesItemRenderer : public LobbyItemRenderer {
public:
    LobbyCGamesItemRenderer();

private:
    void commitData(const core::Json& record) override;

    Button* _watch = nullptr;
};

/// One tournament round, whose button opens its details.
class LobbyTourneyItemRenderer : public LobbyItemRenderer {
public:
    LobbyTourneyItemRenderer();

private:
    void commitData(const core::Json& record) override;

    Label& _caption;
};

} // namespace rummy::lobby
