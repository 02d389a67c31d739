/*
 * Drives the platform's controls as a finger and a keyboard would and checks what they then show
 * and report. The Controls fixture adds lists and records the names of tapped rows; its tests
 * press, drag and type through `phone` and move time on with `clock` where a glide or settling is
 * involved. Gestures start from the state that the previous ones left, so their order within a
 * test matters.
 */
#include "Scene.h"

#include "platform/controls/List.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/WebView.h"
#include "platform/display/Overlaid.h"

namespace rummy::platform {
namespace {

using testing::ElementsAre;

struct Controls : test::PlatformTest {
    /// Rows of 50 points, each a button that names its row.
    template <class AnyList>
    AnyList& addList(Size size, std::size_t rows) {
        auto& list = phone.stage().add<AnyList>(size);
        list.template setRowViews<Button>(
            50,
            [this] {
                auto row = makeButton("", {0, 0, 300, 50});
                // The name is read when the tap comes, since a view may be shown for another row
                // by then. The raw pointer is taken because `row` itself is handed to the list.
                owner.listen(*row, TouchEvent::TAP,
                             [this, view = row.get()] { tapped.push_back(view->name()); });
                return row;
            },
            [](Button& row, std::size_t index) { row.setName(fmt::format("row {}", index)); });
        list.setRowCount(rows);
        return list;
    }

    std::vector<std::string> tapped;
};

TEST(WebPages, StayOnTheSchemeHostAndPortOfTheirSites) {
    // A site's path doesn't count, and 443 is the default port of https, so naming it changes
    // nothing. Text before an @ is user information, not the host, and an address that carries it
    // is turned down even when the host is right.
    const std::vector<std::string> sites{"https://pay.example.com/cashier", "https://example.com:8443/"};
    for (const auto& [address, isOnSite] : std::initializer_list<std::pair<const char*, bool>>{
             {"https://pay.example.com/cashier/session_id=1", true},
             {"https://PAY.example.com:443/other?x=1", true},
             {"https://example.com:8443/profile", true},
             {"http://pay.example.com/cashier", false},
             {"https://example.com/", false},
             {"https://pay.example.com.evil.net/", false},
             {"https://pay.example.com@evil.net/", false},
             {"https://pay.example.com\\@evil.net/cashier", false},
             {"https://demo@pay.example.com/cashier", false},
             {"https://pay.ex%61mple.com/cashier", false},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"data:text/html,hello", false},
             {"", false}})
        EXPECT_EQ(isOnSites(address, sites), isOnSite) << address;
    EXPECT_FALSE(WebView({100, 100}, sites).load("http://pay.example.com/cashier"));
    EXPECT_TRUE(WebView({100, 100}, sites).load("https://pay.example.com/cashier/session_id=1"));
}

TEST_F(Controls, AButtonShowsItsStatesAndActsOnlyOnAReleaseInside) {
    auto& button = phone.stage().add<ToggleButton>();
    button.setDefaultSkin(makeBox({0, 0, 100, 40}));
    // Hover gets no skin of its own, so the default one stays; Down has one and shows it.
    button.setSkin(ButtonState::Down, makeBox({0, 0, 100, 40}));
    const DisplayObject* const plain = button.currentSkin();

    phone.moveTo({50, 20});
    EXPECT_EQ(button.state(), ButtonState::Hover);
    EXPECT_EQ(button.currentSkin(), plain);
    phone.press({50, 20});
    EXPECT_NE(button.currentSkin(), plain);
    phone.moveTo({150, 20});
    phone.release();
    EXPECT_FALSE(button.isSelected());

    phone.tap(button);
    EXPECT_TRUE(button.isSelected());
    button.setEnabled(false);
    phone.tap(button);
    EXPECT_TRUE(button.isSelected());
}

TEST_F(Controls, ADragThatScrollsDoesNotPressTheButtonUnderIt) {
    auto& list = addList<List>({300, 400}, 100);

    phone.drag({100, 320}, {100, 120});
    EXPECT_EQ(list.scrollPosition(), 200);
    clock.advance(50ms);
    phone.tap(Point{100, 10});
    EXPECT_GT(list.scrollPosition(), 200) << "a flick glides on";
    EXPECT_TRUE(tapped.empty()) << "a tap that stops the glide presses nothing";

    // Row 10 begins at 10 * 50 = 500. The finger strays by 3 and 4, 5 points in all, which still
    // counts as a tap.
    list.scrollTo(500);
    phone.drag({100, 10}, {103, 14});
    EXPECT_THAT(tapped, ElementsAre("row 10"));
}

TEST_F(Controls, AListOfTenThousandRowsHoldsAScreenfulOfViews) {
    auto& list = addList<List>({300, 400}, 10'000);

    list.scrollTo(1e9);
    EXPECT_TRUE(phone.shows("row 9999"));
    // 250'025 is half a row past the start of row 5000, so a view of 400 shows nine rows, 5000 to
    // 5008, the outer two by half. Cutting the count to 9'000 leaves them in place, as those rows
    // reach down to 450'000.
    list.scrollTo(250'025);
    list.setRowCount(9'000);
    EXPECT_TRUE(phone.shows("row 5000") && phone.shows("row 5008"));
    EXPECT_LE(list.content().children().size(), 10U);

    list.setRowCount(2);
    EXPECT_EQ(phone.all<Button>().size(), 2U);
    EXPECT_EQ(list.scrollPosition(), 0);
}

TEST_F(Controls, NestedContainersShareDragsByDirection) {
    auto& page = phone.stage().add<ScrollContainer>(Size{300, 300});
    auto& strip = page.content().add<ScrollContainer>(Size{300, 200}, Direction::Horizontal);
    // The strip can scroll sideways by 600 and the page down by 600. Both drags start on the
    // strip; the larger part of the movement, 120 against 10, decides which of them moves.
    strip.content().addChild(makeBox({0, 0, 900, 200}));
    page.content().addChild(makeBox({0, 200, 300, 700}));

    phone.drag({250, 100}, {130, 110});
    EXPECT_EQ(strip.scrollPosition(), 120);
    EXPECT_EQ(page.scrollPosition(), 0);

    phone.drag({100, 150}, {110, 30});
    EXPECT_EQ(strip.scrollPosition(), 120);
    EXPECT_EQ(page.scrollPosition(), 120);
}

TEST_F(Controls, ASpinnerComesToRestOnARow) {
    auto& spinner = addList<Spinner>({300, 250}, 20);

    // 113 points up are 2.26 rows; the slow drag leaves little speed, and the spinner settles on
    // row 2 with its middle at 250 / 2 = 125.
    phone.drag({100, 200}, {100, 87}, 3s);
    clock.advance(2s);

    EXPECT_EQ(spinner.selectedIndex(), 2U);
    EXPECT_EQ(phone.centerOf(phone.find("row 2")).y, 125);
}

TEST_F(Controls, ASliderMovesInStepsWithinItsRange) {
    // The thumb's middle travels 300 points, 320 less its width of 20, over a range of 900, so a
    // point is worth 3. At 160.1 it has gone 150.1 points: 100 + 450.3, which becomes 550. A tap
    // on the track then moves it by 10 rather than to the finger, which would give 130.
    auto& slider = phone.stage().add<Slider>(320, makeBox({0, 0, 10, 8}), makeBox({0, 0, 20, 20}));
    slider.setRange(100, 1000);
    slider.setValue(1000);

    phone.drag(phone.centerOf(slider.thumb()), {160.1, 300});
    EXPECT_EQ(slider.value(), 550);
    phone.tap(Point{20, 10});
    EXPECT_EQ(slider.value(), 540);
    phone.drag(phone.centerOf(slider.thumb()), {-50, 10});
    EXPECT_EQ(slider.value(), 100);

    // With equal ends the range is 0 wide, and dragging must still leave 75.
    slider.setRange(75, 75);
    phone.drag(phone.centerOf(slider.thumb()), {0, 10});
    EXPECT_EQ(slider.value(), 75);
}

TEST_F(Controls, TextInputsTakeKeysAboveEverythingAndReportTheirFocus) {
    Overlaid<TextInput> password;
    Overlaid<TextInput> complaint;
    phone.stage().addChild(makeButton("Cover", {0, 0, 640, 960}));
    password.emplace(200, 40, TextFormat{}).setMaxChars(6);
    password->setDisplayAsPassword(true);
    complaint.emplace(200, 100, TextFormat{}, TextInput::Lines::Many).setY(100);
    password.attach();
    complaint.attach();
    std::vector<std::string_view> heard;
    for (const auto& event : {TextInput::FOCUS_IN, TextInput::CHANGE, TextInput::ENTER, TextInput::FOCUS_OUT})
        owner.listen(*password, event, [&heard, event] { heard.push_back(event.name); });

    phone.tap(*password);
    // Six characters are kept of the eight typed. Enter is reported by the one-line field but
    // starts a new line in the other; the tap there takes the focus from the first.
    phone.type("secret!!");
    phone.pressEnter();
    phone.tap(*complaint);
    phone.type("one");
    phone.pressEnter();
    phone.type("two");

    EXPECT_EQ(password->text(), "secret");
    EXPECT_EQ(complaint->text(), "one\ntwo");
    EXPECT_THAT(heard, ElementsAre("focusIn", "change", "enter", "focusOut"));
}

} // namespace
} // namespace rummy::platform
