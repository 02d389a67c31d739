#pragma once

#include "model/view/ReportPlayerVO.h"
#include "table/windows/TableWindow.h"

namespace rummy::table {

class ReportForm;

/// Lets the player complain about others at the table. Submit raises `AppUIEvent::SUBMIT_REPORT_PROBLEM`.
class ReportOnPlayer : public TableWindow {
public:
    /// Lists the seated players; an open form keeps its choices.
    void update();
    void show() override;
    void hide() override;
    /// The report was accepted: those whom it named cannot be reported again while they sit here.
    void updatePlayersReported();
    /// The report was refused.
    void updateAlert();

private:
    void createView() override;
    std::vector<model::ReportPlayerVO> takeOldestReport();
    model::ReportPlayerVO* findRecord(std::string_view playerId);
    std::vector<model::ReportPlayerVO> chosenPlayers() const;
    void updateSubmit();
    void submit();

    /// In the order in which they were first listed.
    std::vector<model::ReportPlayerVO> _players;
    /// Whom each unanswered report named, oldest first.
    std::vector<std::vector<model::ReportPlayerVO>> _sentReports;
    ReportForm* _form = nullptr;
};

} // namespace rummy::table
