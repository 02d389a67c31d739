/*
 * Lets the player choose an amount within the table's limits and raises a sit or refill request
 * with it. `updateData` turns the prompt into limits and a slider range, `show` opens the window
 * and asks for the wallet, `updateBalance` fills in the balance once the answer is there, and
 * `send` reads the slider. `updateData` has to run before `show`, because it may seat the player
 * from a refund instead and leave a flag that cancels the next showing.
 */
#include "table/windows/BuyInWindow.h"

#include "core/Json.h"
#include "core/Numbers.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/controls/Slider.h"
#include "table/TableTexts.h"
#include "ui/Layout.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::table {

using core::numberText;
using model::BuyInPurpose;
using model::GameUIEvent;

namespace {

constexpr platform::Size PANEL{600, 478};
constexpr double INSET = 50;
constexpr double INNER_WIDTH = PANEL.width - 2 * INSET;
constexpr double ROW_HEIGHT = 44;
constexpr double SLIDER_WIDTH = 360;
// Centring leaves (600 - 360) / 2 = 120 on either side of the slider, enough for an end label of
// 88 and its gap of 10.
constexpr double SLIDER_LEFT = (PANEL.width - SLIDER_WIDTH) / 2;
constexpr double SLIDER_TOP = 282;
constexpr double END_WIDTH = 88;

// For `Cash_INR` the `Bonus` and `HeldCash_INR` entries count as well, so 100 with 20 and 5 gives
// 125. Any other type shows its own entry alone, and an entry that is absent adds 0.
double balanceOf(const model::WalletVO& wallet, const std::string& cashType) {
    const auto amount = [&](std::string_view key) { return core::numberAt(wallet.info, key, 0); };
    const double extras = cashType == "Cash_INR" ? amount("Bonus") + amount("HeldCash_INR") : 0;
    return core::roundAmount(amount(cashType) + extras);
}

} // namespace

void BuyInWindow::createView() {
    _panel = &addPanel(PANEL, ui::langText("BuyInHeader"));
    _minimum = &addRow("BuyInMinReq", 76);
    _maximum = &addRow("BuyInMaxReq", 76 + ROW_HEIGHT);
    _balance = &addRow("BuyInPlayerBal", 76 + 2 * ROW_HEIGHT);
    addText(infoStyle(16, "center", ui::langText("BuyInWinQues")), {INSET, 230, INNER_WIDTH, 36});

    _slider =
        &add<platform::Slider>(SLIDER_WIDTH, getNewAppUIImage("sliderBG"), getNewAppUIImage("sliderHand"));
    _slider->setPosition(SLIDER_LEFT, SLIDER_TOP);
    listen(*_slider, platform::Slider::CHANGE, [this] { showChoice(); });
    _lowEnd = &addText(infoStyle(16, "right"),
                       {SLIDER_LEFT - 10 - END_WIDTH, SLIDER_TOP, END_WIDTH, _slider->height()});
    _highEnd = &addText(infoStyle(16, "left"),
                        {SLIDER_LEFT + SLIDER_WIDTH + 10, SLIDER_TOP, END_WIDTH, _slider->height()});
    _choice = &addText(infoStyle(30), {INSET, 336, INNER_WIDTH, 44});

    addChoices({PANEL.width / 2, 402}, {"Ok", [this] { send(); }}, {"Cancel", [this] { hide(); }});
}

platform::Label& BuyInWindow::addRow(std::string_view titleKey, double y) {
    addRectangle({INSET, y + ROW_HEIGHT - 1, INNER_WIDTH, 1}, ui::ThemeProps::LIGHT_GRAY_COLOR);
    addText(infoStyle(16, "left", ui::langText(titleKey)), {INSET, y, INNER_WIDTH / 2, ROW_HEIGHT});
    return addText(infoStyle(16, "right"), {PANEL.width / 2, y, INNER_WIDTH / 2, ROW_HEIGHT});
}

void BuyInWindow::updateData(const model::BuyInPrompt& prompt) {
    const bool isBuyIn = prompt.winFor == BuyInPurpose::BuyIn;
    // Seating by refund ends the call here, so the stored prompt, the labels and the slider stay
    // as they were.
    if (isBuyIn && sitWithRefund(prompt.playerSeatId))
        return;

    // A reserved seat asks again with every message, while the player is choosing.
    const bool keepsChoice =
        isVisible() && prompt.winFor == _prompt.winFor && prompt.playerSeatId == _prompt.playerSeatId;
    // Stored only after `keepsChoice` is worked out, since that compares the new prompt with the
    // previous one.
    _prompt = prompt;
    _panel->setTitleLabel(ui::langText(isBuyIn ? "BuyInHeader" : "RefillHeader"));
    // The last wallet answer may be a minute old, and older than the player's last buy-in.
    if (!isVisible())
        _balance->setText({});

    const model::TableConfigVO& config = game().tableConfigVO;
    // Both ends are what the player brings, on top of what they hold at the table.
    const double minimum = core::roundAmount(config.minimumLockAmount.amount - prompt.inGameAmt);
    // With limits of 200 and 1000 and 150 already at the table, the player may bring 50 to 850.
    const double maximum = core::roundAmount(config.maximumLockAmount.amount - prompt.inGameAmt);
    _minimum->setText(withUnit(minimum));
    _maximum->setText(withUnit(maximum));

    // Whole amounts are chosen, unless none lies within the limits.
    const bool hasWholeAmount = std::ceil(minimum) <= maximum;
    // Limits of 50.5 and 850.75 give a range of 51 to 850. Between 50.2 and 50.8 there is no whole
    // number, so both ends become 50.8 and the slider has a single value.
    const double low = hasWholeAmount ? std::ceil(minimum) : maximum;
    const double high = hasWholeAmount ? std::floor(maximum) : maximum;
    _lowEnd->setText(numberText(low));
    _highEnd->setText(numberText(high));
    _slider->setRange(low, high);
    if (!keepsChoice)
        _slider->setValue(high);
    showChoice();
}

// One qualifying cash type is enough, and then the whole refund is sent. The fraction is cut off
// before comparing: with limits of 200 and 1000, a refund of 200.9 counts as 200 and does not
// exceed the minimum, 201 qualifies, and 1000.5 still passes as 1000.
bool BuyInWindow::sitWithRefund(int seat) {
    const model::TableConfigVO& config = game().tableConfigVO;
    const auto qualifies = [&](std::string_view cashType) {
        const double refund = std::trunc(core::numberAt(msgModel->claimDropAndGoRefund, cashType, 0));
        return refund > std::trunc(config.minimumLockAmount.amount) &&
               refund <= config.maximumLockAmount.amount;
    };
    if (!qualifies("Chips") && !qualifies("Cash_INR"))
        return false;
    // Set ahead of the dispatch, so that it already holds if handling the request leads to `show`.
    _hasSatAutomatically = true;
    // Taking the refund out of the model as it is sent keeps a later prompt from using it a second
    // time.
    dispatch(GameUIEvent::SEND_SIT_REQUEST, {seat, std::exchange(msgModel->claimDropAndGoRefund, nullptr)});
    return true;
}

// An answer that arrives while the window is closed is ignored, as each opening asks for a new
// one.
void BuyInWindow::updateBalance() {
    const auto& wallet = model::QVMessageModel::getInstance().rummyMessageVO.walletVO;
    if (isVisible() && wallet)
        _balance->setText(withUnit(balanceOf(*wallet, cashType())));
}

void BuyInWindow::showChoice() {
    _choice->setText(withUnit(_slider->value()));
}

const std::string& BuyInWindow::cashType() const {
    return game().tableConfigVO.maximumLockAmount.cashType;
}

std::string BuyInWindow::withUnit(double amount) const {
    return table::withUnit(numberText(amount), cashType());
}

// Reading the flag also clears it, so one seating by refund suppresses one call. The flag is
// tested first and is therefore used up even if the window is already open.
void BuyInWindow::show() {
    if (std::exchange(_hasSatAutomatically, false) || isVisible())
        return;
    // The window must be visible before the wallet is requested, because `updateBalance` drops
    // answers while it is hidden.
    TableWindow::show();
    dispatch(model::AppUIEvent::REQUEST_WALLET);
}

void BuyInWindow::send() {
    // The slider's amount travels under its cash type as the key, for example 500 under
    // `Cash_INR`.
    const core::Json amounts{{game().tableConfigVO.minimumLockAmount.cashType, _slider->value()}};
    hide();
    if (_prompt.winFor == BuyInPurpose::BuyIn)
        dispatch(GameUIEvent::SEND_SIT_REQUEST, {_prompt.playerSeatId, amounts});
    else
        dispatch(GameUIEvent::SEND_REFILL_REQUEST, amounts);
}

} // namespace rummy::table
