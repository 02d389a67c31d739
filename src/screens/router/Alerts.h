#pragma once

#include "core/JsonFwd.h"
#include "model/view/ButtonVO.h"
#include "screens/router/Topic.h"

namespace rummy::screens {

/// The router's one generic alert, in which a newer message replaces an older one unless that one weighs
/// more, and the server's replies that end in it.
class Alerts : public Topic {
public:
    using Buttons = std::vector<model::ButtonVO>;

    explicit Alerts(Router& router);

    /// In front of everything, under the game's title unless it has one of its own. A button closes the alert
    /// after its action.
    void show(const std::string& text, const Buttons& buttons = {}, const std::string& title = {});
    /// For a message that bars the way: no ordinary one replaces it.
    void insist(const std::string& text, const Buttons& buttons, const std::string& title = {});
    /// For a message that may wait: it replaces no other, and gives way to a table.
    void offer(const std::string& text, const Buttons& buttons, const std::string& title = {});
    void hide();
    /// Hides an ordinary message, and brings one that is insisted on to the front.
    void dropOrdinary();
    /// Hides it if this is what it says.
    void withdraw(std::string_view text);
    /// A table has come into sight.
    void withdrawOffer();

private:
    enum class Weight { Offer, Ordinary, Insistence };

    void fill(Weight weight, const std::string& text, const Buttons& buttons, const std::string& title);
    bool isShowing() const;
    bool isShowing(Weight weight) const;
    void onLobbySocketError();
    void onReportProblemReply(const core::Json& reply);

    Weight _weight = Weight::Ordinary;
};

} // namespace rummy::screens
