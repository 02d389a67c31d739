/*
 * Checks what the views have in common: when they are built and told of a turn, how they are
 * placed, and how they handle colours, missing data, check boxes and sounds. Probe records the
 * calls a view receives, so their order and number can be compared. Skin, orientation and offsets
 * are global, and each test sets the ones it relies on before it draws or places anything.
 */
#include "model/events/AppUIEvent.h"
#include "support/ViewTest.h"
#include "ui/QVRummySoundManager.h"
#include "ui/QVViewComp.h"
#include "ui/QVViewScreen.h"
#include "ui/SortButton.h"

namespace rummy::ui {
namespace {

using core::Global;
using model::AppUIEvent;
using platform::Point;
using testing::ElementsAre;
using Views = test::ViewTest;

// Makes playSound() callable from the tests and replaces the three hooks with entries in calls.
struct Probe : QVViewComp {
    using QVSprite::playSound;
    void createView() override { calls.emplace_back("build"); }
    void reposition() override { calls.emplace_back("turn"); }
    void onDisplay() override { calls.emplace_back("display"); }

    std::vector<std::string> calls;
};

TEST_F(Views, BuildOnceOnFirstDisplayAndHearTheirFirstParent) {
    openCanvas();
    auto detached = makeOwned<platform::Sprite>();
    // The parent is not on the canvas yet, so the probe must not be built here. That happens when
    // the parent is added below, even though the probe is hidden.
    auto& probe = detached->add<Probe>();
    probe.setVisible(false);
    EXPECT_TRUE(probe.calls.empty());

    auto& first = canvas->addChild(std::move(detached));
    auto& second = canvas->add<platform::Sprite>();
    // Moving the probe neither builds it again nor changes whom it listens to: a turn sent to the
    // new parent is ignored, and one sent to the first parent still arrives.
    second.addChild(probe);
    second.dispatch(AppUIEvent::CHANGE_COMP_VIEW_FOR_ORIENTATION);
    EXPECT_THAT(probe.calls, ElementsAre("build"));

    first.dispatch(AppUIEvent::CHANGE_COMP_VIEW_FOR_ORIENTATION);
    // The display call comes one second after the start, although the animation is given 250 ms.
    probe.animateToView(250ms);
    clock.advance(999ms);
    EXPECT_THAT(probe.calls, ElementsAre("build", "turn"));
    clock.advance(1ms);
    EXPECT_EQ(probe.calls.back(), "display");
}

TEST_F(Views, ComponentsTakeBothOffsetsAndScreensOnlyTheVerticalOne) {
    const auto element = core::Xml::parse(R"(<a px="55" py="390" lx="205" ly="100"/>)");
    struct Case {
        core::Orientation orientation;
        Point offsets, component, screen;
    };
    // Portrait reads px and py, landscape lx and ly. Only the last case has a sideways offset: 205
    // plus 60 puts a component at 265, while a screen stays at 205. The vertical offset counts for
    // both, as in 390 plus 40.
    for (const Case& test : {Case{core::Orientation::Portrait, {0, 40}, {55, 430}, {55, 430}},
                             Case{core::Orientation::Landscape, {0, 40}, {205, 140}, {205, 140}},
                             Case{core::Orientation::Landscape, {60, 0}, {265, 100}, {205, 100}}}) {
        core::GameProps::APP_ORIENTATION = test.orientation;
        Global::X_ADJUST_VALUE = test.offsets.x;
        Global::Y_ADJUST_VALUE = test.offsets.y;
        platform::Sprite object;
        QVViewComp::setObjectPosition(object, element);
        EXPECT_EQ(object.position(), test.component);
        QVViewScreen::setObjectPosition(object, element);
        EXPECT_EQ(object.position(), test.screen);
    }
}

TEST_F(Views, RectanglesShowTheirColourInEverySkinAndWhiteWithoutASwatch) {
    using T = ThemeProps;
    for (const char* skin : {"fenwa", "orbel", "kesto"}) {
        openCanvas({skin});
        const auto drawn = [&](Color color) {
            canvas->addChild(QVSprite::getFLRectSprite(10, 10, color));
            // The last pixel inside a square of ten, so the colour must fill it up to the edge.
            // Each new square covers the one before.
            return phone.colorAt({9, 9});
        };
        for (const Color color :
             {T::getThemeColor(T::BG_COLOR), T::getThemeColor(T::ALERT_WINDOW_HEADER_COLOR),
              T::getThemeColor(T::SUBTABBG_COLOR), T::getThemeColor(T::AVATAR_COLOR), T::JOIN_BUTTON_COLOR,
              T::LIGHT_GREY, T::MENU_BG_COL, T::VEVOVAZIDO_JOIN})
            EXPECT_EQ(drawn(color), color) << skin;
        // This colour has no swatch to draw with, so the rectangle comes out white.
        EXPECT_EQ(drawn(T::BORDER_COLOR), T::WHITE_COLOR);
    }
}

TEST_F(Views, WhatTheDataLacksIsLoggedAndDrawsNothing) {
    openCanvas();
    // Announced before the calls below, each of which logs the name it could not find.
    expectException("noSuchPicture");
    expectException("General.NoSuchStyle");
    expectException("NoSuchText");

    // A missing picture still gives an object that can be used, only with no width, so callers
    // need not test for null.
    EXPECT_EQ(QVSprite::getNewAppUIImage("noSuchPicture")->width(), 0);
    EXPECT_EQ(textStyle("General.NoSuchStyle").fontSize, 0);
    EXPECT_EQ(langText("NoSuchText"), "");
}

TEST_F(Views, ACheckBoxSwitchesAtThePressAndReportsAtTheRelease) {
    auto made = makeOwned<SortButton>();
    openCanvas();
    // Set before the box joins the canvas, because a view is built when it is first displayed.
    made->textVO = textStyle("General.Info", "Best of 3");
    SortButton& box = canvas->addChild(std::move(made));
    std::vector<std::string> clicks;
    owner.listen(*canvas, AppUIEvent::SORT_BUTTON_CLICKED,
                 [&](const std::string& label) { clicks.push_back(label); });

    phone.press(phone.centerOf(phone.find("Best of 3")));
    EXPECT_TRUE(phone.shows("toggleSelected"));
    EXPECT_TRUE(clicks.empty());
    // The finger leaves the box before it lifts, and the click is reported all the same.
    phone.moveTo({600, 600});
    phone.release();
    box.disableButton();
    // The disabled box ignores this tap: it stays selected and no second click is reported.
    phone.tap("Best of 3");
    EXPECT_TRUE(box.isSelected());
    EXPECT_THAT(clicks, ElementsAre("Best of 3"));

    box.enableButton();
    phone.tap("toggleSelected");
    EXPECT_FALSE(box.isSelected());
}

TEST_F(Views, SoundsPlayQuietlyAndOnlyWhileSwitchedOn) {
    openCanvas();
    Probe::playSound("deal");
    // Switches sounds off, so "pick" is neither played nor decoded.
    QVRummySoundManager::getInstance().toggleSound();
    Probe::playSound("pick");

    EXPECT_THAT(sounds.played, ElementsAre("deal"));
    EXPECT_EQ(sounds.lastVolume, 0.1);
    EXPECT_THAT(sounds.added, ElementsAre("deal")) << "a sound is decoded when it is first played";
}

} // namespace
} // namespace rummy::ui
