/*
 * Shows a web page on an overlay, with a bar above it that holds the Close button. createView
 * fills the layer, attaches it and then loads the address; a page that fails, at once or later,
 * gives way to a notice while the bar stays usable. The bar and the notice are laid out in points
 * and scaled up, whereas the page is sized in the stage's own units. Closing drops the layer and
 * then raises the event.
 */
#include "screens/views/BrowserComp.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"
#include "platform/controls/WebView.h"
#include "platform/device/Device.h"
#include "ui/ThemeProps.h"

namespace rummy::screens {

using ui::ThemeProps;

namespace {

// In points, so that a finger can hit the button on a dense screen too.
constexpr double BAR_HEIGHT = 70;
constexpr platform::Rect CLOSE_BUTTON{5, 5, 110, BAR_HEIGHT - 10};

/// The operator's secure addresses, which the configuration names: the pages stay on them.
void addSites(const core::Xml& services, std::vector<std::string>& sites) {
    for (const core::Xml& entry : services.children()) {
        if (const std::string text = entry.text(); text.starts_with("https://"))
            sites.push_back(text);
        addSites(entry, sites);
    }
}

std::vector<std::string> operatorSites() {
    std::vector<std::string> sites;
    addSites(model::QVAppModel::getInstance().appConfig.child("Services"), sites);
    return sites;
}

} // namespace

void BrowserComp::createView() {
    const platform::Rect screen = stage()->localBounds();
    _layer.emplace().addChild(
        getFLRectSprite(screen.width, screen.height, ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
    const double scale = core::Global::SCALE_FACTOR;
    // The width is divided by the scale because the bar is scaled afterwards: on a stage 1200 wide
    // at scale 2 it is laid out 600 wide and drawn across the full 1200.
    createBar(screen.width / scale).setScale(scale);
    // Rounded so that the page begins on a whole unit: at scale 1.25 the bar's 87.5 becomes 88,
    // and the page gets the height that is left.
    const double top = std::round(BAR_HEIGHT * scale);
    auto& page =
        _layer->add<platform::WebView>(platform::Size{screen.width, screen.height - top}, operatorSites());
    page.setY(top);
    // The page has the canvas's width, and looks as it would on a phone.
    page.setPageScale(scale);
    // The system's browser shows where it is, which this frame does not.
    listen(page, platform::WebView::LINK_ELSEWHERE, [](const std::string& address) {
        if (!platform::Device::current().openInBrowser(address))
            core::Log::LogMessage("A link from the operator's page cannot be opened");
    });
    listen(page, platform::WebView::FAILED, [this, &page] {
        // Hidden rather than removed, so that the notice can be read in its place.
        page.setVisible(false);
        showCannotOpen();
    });
    _layer.attach();
    if (!page.load(_url))
        showCannotOpen();
}

void BrowserComp::showCannotOpen() {
    const double scale = core::Global::SCALE_FACTOR;
    auto& notice = _layer->addChild(getLabel({.fontName = "lightFont",
                                              .fontSize = 24,
                                              .fontColor = ThemeProps::WHITE_COLOR,
                                              .width = stage()->localBounds().width / scale,
                                              .height = BAR_HEIGHT,
                                              .text = "This page cannot be opened here."}));
    notice.setScale(scale);
    // Leaves one bar's height free beneath the bar: at scale 2 the bar ends at 140 and the notice
    // starts at 280.
    notice.setY(2 * std::round(BAR_HEIGHT * scale));
}

platform::Sprite& BrowserComp::createBar(double width) {
    Sprite& bar = _layer->add<Sprite>();
    Button& close = bar.addChild(getFlTextRectButton(
        CLOSE_BUTTON.width, CLOSE_BUTTON.height, ThemeProps::JOIN_BUTTON_COLOR,
        ThemeProps::JOIN_BUTTON_OVER_COLOR, {.fontName = "lightFont", .fontSize = 24, .text = "Close"}));
    close.setPosition(CLOSE_BUTTON.x, CLOSE_BUTTON.y);
    listen(close, platform::TouchEvent::TAP, [this] {
        // The layer goes before the event is raised, so listeners run with the page already
        // closed.
        _layer.reset();
        dispatch(model::GameUIEvent::WEB_BROWSER_CLOSED, _isOpeningProfilePage);
    });

    // The label keeps clear of the button's right edge, 115, on both sides and so stays centred in
    // the bar. In a bar 600 wide it runs from 115 to 485, and a longer text is scaled to fit.
    if (core::GameProps::isLandscape())
        bar.addChild(getLabel({.fontName = "lightFont",
                               .fontSize = 25,
                               .fontColor = ThemeProps::WHITE_COLOR,
                               .width = width - 2 * CLOSE_BUTTON.right(),
                               .height = BAR_HEIGHT,
                               .text = "Please use in Potrait mode...",
                               .x = CLOSE_BUTTON.right(),
                               .autoScale = true}));
    return bar;
}

} // namespace rummy::screens
