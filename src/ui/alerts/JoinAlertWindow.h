#pragma once

#include "core/Json.h"
#include "ui/alerts/AlertWindow.h"

namespace rummy::ui {

/// Asks the player to confirm a join: it names the table's kind, type, bet and seats, and offers to keep it
/// as a favourite.
class JoinAlertWindow : public AlertWindow {
public:
    /// Fills the window from `data`; the message and the title are not shown.
    void update(const std::string& message, const std::vector<model::ButtonVO>& buttons,
                const std::string& title = {}) override;
    /// Each time with the favourites toggle off.
    void show() override;

    bool addToFavState() const { return _favorite && _favorite->isSelected(); }

    /// The lobby row to join.
    core::Json data;

private:
    void createView() override;
    void layOut() override;
    Label& addRow(int index, const std::string& caption);

    /// Placed as one, about the panel's centre line.
    Sprite* _details = nullptr;
    Label* _kind = nullptr;
    Label* _type = nullptr;
    Label* _bet = nullptr;
    Label* _players = nullptr;
    ToggleButton* _favorite = nullptr;
};

} // namespace rummy::ui
