/*
 * Gives each seeded test the same cards again for the same parameter and taps buttons only where a
 * finger would reach them. The constructor seeds the house's random generator before a derived
 * fixture's own members are built.
 */
#include "e2e/SeededTest.h"

#include "core/Numbers.h"
#include "platform/controls/Button.h"

namespace rummy::test {

using platform::Button;
using platform::DisplayObject;

namespace {

const Button* buttonAround(const DisplayObject* object) {
    for (; object; object = object->parent())
        if (const auto* button = dynamic_cast<const Button*>(object))
            return button;
    return nullptr;
}

} // namespace

SeededTest::SeededTest() {
    local.house.random.seed(static_cast<unsigned>(GetParam()));
}

void SeededTest::TearDown() {
    if (HasFailure())
        phone.screenshot(fmt::format("e2e-failure-{}", GetParam()));
}

int SeededTest::setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? core::parseInt(text) : usual;
}

testing::internal::ParamGenerator<int> SeededTest::seeds(int count) {
    const int first = setting("RUMMY_E2E_FIRST_SEED", 0);
    // The end is exclusive: a first seed of 10 and a count of 6 give 10 to 15.
    return testing::Range(first, first + count);
}

bool SeededTest::tryTap(std::string_view name) {
    for (const DisplayObject* object : phone.findAll(name)) {
        const platform::Point point = Phone::centerOf(*object);
        const Button* button = buttonAround(object);
        // The object hit at the centre must belong to this same button, or the tap would land on
        // whatever covers it.
        if (button && button->isEnabled() && button == buttonAround(phone.stage().hitTest(point))) {
            phone.tap(point);
            return true;
        }
    }
    return false;
}

} // namespace rummy::test
