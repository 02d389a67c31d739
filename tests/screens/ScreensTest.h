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
    /// The inputs that the player can type in, from top to bottom.
    std::vector<platform::TextInput*> inputs() {
        auto found = phone.all<platform::TextInput>();
        std::ranges::sort(found, {}, &platform::TextInput::y);
        return found;
    }

    std::vector<std::string> entries() {
        std::vector<std::string> texts;
        for (const platform::TextInput* input : inputs())
            texts.push_back(input->text());
        return texts;
    }

    /// Touches each input in turn, and types over what it holds.
    void fill(const std::vector<std::string>& texts) {
        const auto fields = inputs();
        ASSERT_EQ(fields.size(), texts.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i]->setText({});
            phone.tap(*fields[i]);
            phone.type(texts[i]);
        }
    }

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
