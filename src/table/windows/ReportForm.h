#pragma once

#include "model/view/ReportPlayerVO.h"
#include "table/TableComp.h"

namespace rummy::ui {
class FormField;
}

namespace rummy::table {

/// The upright sheet of the report on players: a toggle for each, the complaint, and Submit.
class ReportForm : public TableComp {
public:
    /// The id of the player whose toggle was switched.
    static constexpr platform::Event<std::string> PLAYER_TOGGLED{"ReportFormPlayerToggled"};
    static constexpr platform::Event<> COMPLAINT_CHANGED{"ReportFormComplaintChanged"};
    static constexpr platform::Event<> SUBMITTED{"ReportFormSubmitted"};
    static constexpr platform::Event<> CLOSED{"ReportFormClosed"};

    explicit ReportForm(double width) : _width(width) {}

    /// Replaces the toggles, and moves the rest of the form beneath them.
    void listPlayers(const std::vector<model::ReportPlayerVO>& players);
    /// Empty until the player has written something of their own.
    std::string complaint() const;
    void clearComplaint();
    /// Whether the player may type.
    void setActive(bool isActive);
    void enableSubmit(bool isEnabled);
    void showRefusal(bool isShown) { _refusal->setVisible(isShown); }

private:
    void createView() override;
    void createComplaintBox();
    void addToggle(const model::ReportPlayerVO& player, platform::Point position);

    double _width;
    Image* _body = nullptr;
    Label* _refusal = nullptr;
    Sprite* _toggles = nullptr;
    Image* _box = nullptr;
    ui::FormField* _field = nullptr;
    Button* _submit = nullptr;
};

} // namespace rummy::table
