#pragma once

#include "core/JsonFwd.h"
#include "model/view/ButtonVO.h"
#include "screens/router/Topic.h"

namespace rummy::screens {

/// The router's one generic alert, in which a newer message replaces an older one, and the server's replies
/// that end in it.
class Alerts : public Topic {
public:
    explicit Alerts(Router& router);

    /// In front of everything. A button closes the alert after its action.
    void show(const std::string& text, const std::vector<model::ButtonVO>& buttons = {});
    /// For a message that bars the way: no ordinary one replaces it.
    void insist(const std::string& text, const std::vector<model::ButtonVO>& buttons);
    void hide();
    /// Hides an ordinary message, and brings one that is insisted on to the front.
    void dropOrdinary();
    /// Hides it if this is what it says.
    void withdraw(std::string_view text);

private:
    bool isInsisting() const;
    void onLobbySocketError();
    void onReportProblemReply(const core::Json& reply);

    bool _wasInsistedOn = false;
};

} // namespace rummy::screens
