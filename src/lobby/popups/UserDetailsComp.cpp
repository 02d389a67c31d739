/*
 * Shows the player's greeting and balances, one `UserInfoComp` line for each balance. The build
 * and the platform decide what is offered: a chip build has no real-money line in view, and iOS
 * gives that line neither button nor rupee sign. `createContent` fixes these choices once, while
 * `updateData` changes just the texts.
 */
#include "lobby/popups/UserDetailsComp.h"

#include "core/Global.h"
#include "lobby/Balances.h"
#include "lobby/Widgets.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"

namespace rummy::lobby {

using core::Global;
using model::AppUIEvent;
using ui::ThemeProps;

namespace {

constexpr double WIDTH = 580;
constexpr double LINE_HEIGHT = 56;
constexpr double LINE_GAP = 28;
constexpr platform::Rect VALUE_BOX{150, 0, 280, LINE_HEIGHT};

// One line gives 78 + 28 + 84 = 190, two give 274.
platform::Size panelSize() {
    const int lines = Global::isChipBuild() ? 1 : 2;
    return {WIDTH, 78 + LINE_GAP + lines * (LINE_HEIGHT + LINE_GAP)};
}

} // namespace

/// One balance of the account pop-up.
class UserInfoComp : public ui::QVSprite {
public:
    explicit UserInfoComp(const std::string& label) {
        addText(*this, ui::textStyle("UserDetails.InfoTxt", label), {0, 0, VALUE_BOX.x - 10, LINE_HEIGHT});
        addChild(getRoundedRect(VALUE_BOX.width, LINE_HEIGHT, ThemeProps::LIGHT_GRAY_COLOR))
            .setX(VALUE_BOX.x);
        // The label starts 20 into the box and ends 18 before its right edge: 280 - 38 = 242 wide.
        _value = &addText(*this, ui::textStyle("UserDetails.ValueTxt"),
                          {VALUE_BOX.x + 20, 0, VALUE_BOX.width - 38, LINE_HEIGHT});
    }

    void addButton(std::string_view icon, const platform::Event<>& request) {
        Button& button = addIconButton(*this, icon, {VALUE_BOX.right() + 44, LINE_HEIGHT / 2});
        setTint(button, ThemeProps::BLACK_COLOR);
        // The request is captured by value, as it is a reference to the caller's argument while
        // the listener lives on.
        listen(button, platform::TouchEvent::TAP, [this, request] { dispatch(request); });
    }

    void addRupee() {
        auto& rupee = add<CurrencyIcon>();
        rupee.setScale(1.3);
        rupee.setPosition(VALUE_BOX.x + 26, LINE_HEIGHT / 2);
    }

    void updateValue(std::string text) { _value->setText(std::move(text)); }

private:
    Label* _value = nullptr;
};

UserDetailsComp::UserDetailsComp()
    : LobbyPopup(panelSize(), {}, ThemeProps::getThemeColor(ThemeProps::BG_COLOR), 0.5) {}

void UserDetailsComp::createContent() {
    addCloseImage();
    _playChips = &_panel->add<UserInfoComp>("Play Chips");
    _playChips->setPosition(40, CONTENT_TOP + LINE_GAP + 4);
    _playChips->addButton("refresh", AppUIEvent::REFILL_PROMO_CHIPS);

    _realCash = &_panel->add<UserInfoComp>(Global::isIos() ? "Real Chips" : "Real Cash");
    _realCash->setPosition(_playChips->x(), _playChips->y() + LINE_HEIGHT + LINE_GAP);
    // Created even where it is hidden, so that `updateData` can set its value without a null
    // check.
    _realCash->setVisible(!Global::isChipBuild());
    if (!Global::isIos()) {
        _realCash->addButton("plus_big", AppUIEvent::SHOW_CASHIER);
        _realCash->addRupee();
    }
}

void UserDetailsComp::updateData() {
    setTitle("Welcome " + model::QVAppModel::alias());
    const std::optional<Balances> balances = Balances::current();
    // Without balances both values go blank, so no figure from before stays on view.
    _playChips->updateValue(balances ? balances->playChips : "");
    // The blanks keep the digits clear of the rupee sign.
    _realCash->updateValue(balances ? "    " + balances->cash : "");
}

} // namespace rummy::lobby
