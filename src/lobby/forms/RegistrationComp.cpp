/*
 * Builds the registration form, checks its entries and sends them off as one record. Whether there
 * is a mobile number field depends on the skin, and createView(), firstMistake() and details() all
 * ask asksForMobile(), so they agree on it. submit() takes the input away from the fields before
 * it raises either event; changeInputFieldsVisibility(true) gives it back with the entries kept,
 * whereas activateScreen() empties them.
 */
#include "lobby/forms/RegistrationComp.h"

#include "core/Global.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "platform/device/Device.h"
#include "ui/FormField.h"
#include "ui/Layout.h"

#include <regex>

namespace rummy::lobby {

using model::AppUIEvent;

namespace {

constexpr std::size_t SHORTEST_PASSWORD = 6;
constexpr int MOBILE_DIGITS = 10;

bool asksForMobile() {
    return core::Global::SKIN_ID == "kesto";
}

/// Only a first sieve, which looks for an address anywhere in the text; the server has the last word. Domain
/// names ignore case, and phone keyboards capitalise.
bool holdsEmailAddress(const std::string& text) {
    static const std::regex address(R"([A-Za-z0-9._-]@[A-Za-z0-9.-]+\.[A-Za-z]{2})");
    return std::regex_search(text, address);
}

bool isMobileNumber(const std::string& text) {
    // Spaces and signs count as mistakes: "98765 4321" has ten characters, but fails on the space.
    return text.size() == MOBILE_DIGITS && text.find_first_not_of("0123456789") == std::string::npos;
}

// Gives the message for the first entry that fails, or nothing when all pass, so the player is
// told of one mistake at a time.
std::optional<std::string> firstMistake(const model::RegistrationDetails& details) {
    if (details.username.empty())
        return "Please enter Username";
    if (!holdsEmailAddress(details.email))
        return "Please enter a valid email id";
    if (core::characterCount(details.password) < SHORTEST_PASSWORD)
        return "Please enter valid password";
    if (asksForMobile() && !isMobileNumber(details.mobile))
        return "Please enter valid mobile number ";
    return {};
}

} // namespace

void RegistrationComp::createView() {
    const core::Xml layout = ui::layoutAt("UI.RegistrationComponent");
    // With a mobile number the other fields have places of their own, under "WithMobileNo", and a
    // smaller font makes room for the extra row.
    const core::Xml places = asksForMobile() ? layout.child("WithMobileNo") : layout;
    const int size = asksForMobile() ? 24 : 30;

    // details() reads the fields by position: the name first, the address second, the mobile
    // number third if there is one, and the password last. A new field must keep to that or change
    // both.
    std::vector<Field> fields{{places.child("UserName"), 20, size, "Username"},
                              {places.child("Email"), 50, size, "E-mail address"}};
    if (asksForMobile())
        fields.push_back({layout.child("MobileNo"), MOBILE_DIGITS, size, "Mobile No"});
    fields.push_back({places.child("Password"), 20, size, "Password"});

    createForm({.title = "Registration Form", .shadeAlpha = 0.9, .above = 95, .below = 130}, fields);
    // The password is the last field with or without a mobile number, so back() finds it.
    _fields.back()->setMasked();
    createButtons(
        "Register", [this] { submit(); }, [this] { dispatch(AppUIEvent::REGISTRATION_CLOSE); });
    createTermsLine();
}

void RegistrationComp::createTermsLine() {
    auto& line = _form->add<Sprite>();
    const auto addWords = [&line](std::string words) -> Label& {
        TextPropVO style = ui::textStyle("Forms.Text", std::move(words));
        style.fontSize = 16;
        Label& label = line.addChild(getLabel(style));
        // The label takes the width of its words, which the positions of the link, its underline
        // and its button are worked out from.
        label.setFit(Label::Fit::Width);
        return label;
    };
    const Label& lead = addWords("By clicking 'register now' you accept you are 18+ and agree to our ");
    Label& link = addWords("T&C");
    link.setBold(true);
    link.setX(lead.width());
    line.addChild(getFLRectSprite(link.width(), 1.5, ui::ThemeProps::BLACK_COLOR))
        .setPosition(link.x(), link.height() / 2 + 9);
    // Centred under the buttons, once the words are in place and the line has its full width.
    line.setPosition((BOX.width - line.width()) / 2, _buttonsBottom + 8);

    // An invisible button over the link takes the taps, with a margin that makes the small text
    // easier to hit.
    Button& button = line.addChild(getTransparentButton(link.width(), link.height()));
    button.setX(link.x());
    button.setTouchMargin(8);
    listen(button, platform::TouchEvent::TAP, [] {
        // Looked up at the tap, so the configuration need not hold the address when the form is
        // built.
        const core::Xml& config = model::QVAppModel::getInstance().appConfig;
        platform::Device::current().openInBrowser(config.at("Services.LIVE.REGISTERTC").text());
    });
}

void RegistrationComp::activateScreen(bool isActive) {
    for (ui::FormField* field : _fields)
        field->setText({});
    changeInputFieldsVisibility(isActive);
}

void RegistrationComp::changeInputFieldsVisibility(bool visible) {
    for (ui::FormField* field : _fields)
        field->setActive(visible);
}

// The password is read with back(), since its index is 2 or 3 depending on the mobile number.
model::RegistrationDetails RegistrationComp::details() const {
    return {.username = _fields[0]->text(),
            .email = _fields[1]->text(),
            .password = _fields.back()->text(),
            .gender = "male",
            .mobile = asksForMobile() ? _fields[2]->text() : "",
            .bonuscode = ""};
}

void RegistrationComp::submit() {
    changeInputFieldsVisibility(false);
    const model::RegistrationDetails entered = details();
    if (const auto mistake = firstMistake(entered))
        dispatch(AppUIEvent::SHOW_VIEWMEDIATOR_ALERT, *mistake);
    else
        dispatch(AppUIEvent::REGISTRATION_SUBMIT, entered);
}

} // namespace rummy::lobby
