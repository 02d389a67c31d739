#pragma once

#include "model/events/Requests.h"
#include "table/windows/TableWindow.h"

namespace rummy::platform {
class Slider;
}

namespace rummy::table {

/// Asks how much to bring to a points table. Ok raises `SEND_SIT_REQUEST` or `SEND_REFILL_REQUEST`.
class BuyInWindow : public TableWindow {
public:
    /// Prepares the next showing, or sits the player down with the refund of a drop and go, in which case the
    /// next `show` does nothing.
    void updateData(const model::BuyInPrompt& prompt);
    /// Asks for the balances, which it shows when they come.
    void show() override;
    /// A wallet answer has come.
    void updateBalance();
    /// What the window was last prepared for.
    model::BuyInPurpose purpose() const { return _prompt.winFor; }

private:
    void createView() override;
    Label& addRow(std::string_view titleKey, double y);
    bool sitWithRefund(int seat);
    void showChoice();
    const std::string& cashType() const;
    std::string withUnit(double amount) const;
    void send();

    model::BuyInPrompt _prompt;
    bool _hasSatAutomatically = false;

    ui::GenericPopBg* _panel = nullptr;
    Label* _minimum = nullptr;
    Label* _maximum = nullptr;
    Label* _balance = nullptr;
    Label* _lowEnd = nullptr;
    Label* _highEnd = nullptr;
    Label* _choice = nullptr;
    platform::Slider* _slider = nullptr;
};

} // namespace rummy::table
