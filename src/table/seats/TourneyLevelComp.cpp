/*
 * Shows a tournament's level title above its remaining time, and counts that time down once a
 * second. A title on its own reveals the plate and leaves the time alone, while a title with
 * seconds also replaces the running countdown.
 */
#include "table/seats/TourneyLevelComp.h"

#include "core/Lib.h"
#include "core/Numbers.h"
#include "table/TableTexts.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using ui::ThemeProps;

void TourneyLevelComp::createView() {
    addPlate({0, 0, 100, 60}, ThemeProps::LIGHT_GRAY_COLOR);
    addPlate({2, 2, 96, 28}, ThemeProps::getThemeColor(ThemeProps::BG_COLOR));
    _title = &addText(infoStyle(16, "center", "Level 1"), {4, 1, 92, 29});
    _title->setColor(ThemeProps::WHITE_COLOR);
    _time = &addText(infoStyle(18, "center", "00:00"), {4, 30, 92, 29});
    _time->setColor(ThemeProps::getThemeColor(ThemeProps::SUBTABBG_COLOR));
    setVisible(false);
}

void TourneyLevelComp::updateLevelInfo(const std::string& title) {
    _title->setText(title);
    setVisible(true);
}

void TourneyLevelComp::updateStateInfo(const std::string& title, double secondsLeft) {
    updateLevelInfo(title);
    // A started second counts as whole, so 59.2 begins at 60, and a negative remainder becomes 0.
    const int seconds = std::max(core::toInt32(std::ceil(secondsLeft)), 0);
    showTime(seconds);
    // Cancelled even when no time is left, or the old countdown would soon overwrite the zero.
    _countdown.cancel();
    if (seconds > 0)
        _countdown = repeat(
            1s, seconds, [this, seconds](int step) { showTime(seconds - step); },
            [this] { _time->setText("--:--"); });
}

void TourneyLevelComp::showTime(int seconds) {
    _time->setText(core::Lib::dupSecondsToTimeSt(seconds));
    // The colour depends on the title on display, so the title must be set before the time.
    _time->setColor(_title->text() == "Level Gap" ? ThemeProps::RED_COLOR : ThemeProps::BLACK_COLOR);
}

} // namespace rummy::table
