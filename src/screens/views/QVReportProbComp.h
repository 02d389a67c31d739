#pragma once

#include "core/JsonFwd.h"
#include "ui/alerts/ModalPanel.h"

namespace rummy::ui {
class FormField;
}

namespace rummy::screens {

/// The form on which the player describes a problem with the game being played, once for each game. It raises
/// `AppUIEvent::SUBMIT_REPORT_PROBLEM`, and waits out of sight for the reply.
class QVReportProbComp : public ui::ModalPanel {
public:
    QVReportProbComp();

    /// Names the game that the next report is about.
    void update(const std::string& tableId, int roundId, int gameId);
    void show();
    void hide();
    /// After a refusal the form comes back as it was sent.
    void submitReply(const core::Json& reply);

private:
    struct Game {
        std::string table;
        int roundId = 0;
        int gameId = 0;

        bool operator==(const Game&) const = default;
    };

    void createView() override;
    void createLabels();
    void addButton(const std::string& caption, double x, platform::Callback action);
    void onOrientationChange() override;
    void open(const std::string& error);
    void submit();

    Game _game;
    std::optional<Game> _lastReportSentFor;
    Label* _caution = nullptr;
    std::array<Label*, 3> _ids{};
    Label* _error = nullptr;
    ui::FormField* _description = nullptr;
};

} // namespace rummy::screens
