#pragma once

#include "core/Json.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "support/ClientTest.h"

namespace rummy::test {

/// The whole client, with the moves that a player makes on its forms.
class ScreensTest : public ClientTest {
public:
    /// A tap, and the time that an answer takes.
    void press(std::string_view name) {
        phone.tap(name);
        clock.advance(10ms);
    }

    void signIn() {
        fill({ALIAS, PASSWORD});
        press("LOGIN");
    }

    void pickFromMenu(const std::string& id) {
        router().dispatch(model::GameUIEvent::MENU_BUTTON_CLICKED, id);
        clock.advance();
    }

    /// One of the router's own views, showing or not.
    template <class View>
    View& view() {
        for (const auto& child : router().children())
            if (auto* found = dynamic_cast<View*>(child.get()))
                return *found;
        throw std::logic_error("the router has no such view");
    }

    bool showsLogin() { return phone.shows("LOGIN"); }
};

} // namespace rummy::test
