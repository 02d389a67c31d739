/*
 * Lays out the login form, carries the typed name and password to and from the model, and turns
 * taps into events. createView builds the entries, buttons and status line, and
 * onOrientationChange then positions the form and its fields. An attempt starts in submit, which
 * locks the form and shows a waiting text; enableLogin, also reached through showLoginFailure,
 * unlocks it. The fields count as shown once showStoredDetails has filled them, and until then
 * nothing is copied from them to the model.
 */
#include "screens/views/LoginScreen.h"

#include "core/Formatter.h"
#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "ui/FormField.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

#include <fmt/format.h>

namespace rummy::screens {

using core::Global;
using model::AppUIEvent;
using model::QVAppModel;
using platform::Point;
using ui::ThemeProps;

namespace {

// Both underlines have this width, but only the user's field does. The password's field is 320
// wide and leaves 80 of its line.
constexpr platform::Size FIELD{400, 50};
/// The forgot link has the rest of the password's line.
constexpr double PASSWORD_WIDTH = 320;
constexpr platform::Size LOGIN_BUTTON{480, 60};
constexpr platform::Size STATUS{LOGIN_BUTTON.width, 96};
constexpr double DISABLED_ALPHA = 0.6;

/// The screen is laid out upright, whichever way the canvas lies.
Point placeOf(std::string_view node) {
    const core::Xml element = ui::layoutAt(fmt::format("UI.LoginScreenComp.{}", node));
    return {element.number("px"), element.number("py")};
}

model::TextPropVO textOf(std::string text, double size, platform::Color color) {
    // The places come from the LoginScreenComp node, but the style of every text here starts from
    // InfoTxt under LoginScreen, of which size and colour are replaced.
    model::TextPropVO style = ui::QVSprite::getTextVO(ui::layoutAt("UI.LoginScreen.InfoTxt"));
    style.text = std::move(text);
    style.fontSize = size;
    style.fontColor = color;
    return style;
}

} // namespace

LoginScreen::LoginScreen(std::function<std::size_t()> openedGamesCount)
    : _openedGamesCount(std::move(openedGamesCount)) {}

void LoginScreen::createView() {
    // The background has to be added before the form, or it would cover it.
    AppBGScreen::createView();
    _form = &add<Sprite>();
    createLogo();
    _user = createEntry("UserName", "userIcon", "Username/Email/Mobile", FIELD.width);
    _password = createEntry("Password", "passwordIcon", "Password", PASSWORD_WIDTH);
    _password.field->setMasked();
    // Must come before the status line, whose position is taken from the LOGIN button.
    createButtons();

    // Red is hard to read on the skins' own colours.
    _statusPlate = &_form->addChild(getRoundedRect(STATUS.width, STATUS.height, ThemeProps::BLACK_COLOR));
    _statusPlate->setAlpha(0.75);
    _status = &_form->addChild(getFLTextField(textOf({}, 20, ThemeProps::RED_COLOR)));
    // The plate is as wide as the LOGIN button at most, and the text keeps a padding free on
    // either side: with a padding of 10 it is 460 wide and starts 10 to the right of the button's
    // edge.
    _status->setSize(STATUS.width - 2 * Global::PADDING, STATUS.height);
    _status->setPosition(placeOf("StatusMessageText") + Point{_login->x() + Global::PADDING, 0});
    _status->setBold(true);
    showStatus({});

    onOrientationChange();
}

void LoginScreen::createLogo() {
    auto logo = getNewAppUIImage("Login_Logo");
    logo->setPosition(placeOf("HBLogo"));
    Image& glow = _form->addChild(getNewAppUIImage("loginGlow"));
    glow.centerPivot();
    // Centred on the logo, which therefore needs its position first. The glow is added before the
    // logo so as to lie behind it.
    glow.setPosition(logo->bounds().center());
    _form->addChild(std::move(logo));
}

LoginScreen::Entry LoginScreen::createEntry(const std::string& node, const char* icon,
                                            const std::string& placeholder, double width) {
    Image& picture = _form->addChild(getNewAppUIImage(icon));
    picture.setPosition(placeOf(node + "BG"));

    Sprite& underline = _form->addChild(getFLRectSprite(FIELD.width, 2, ThemeProps::LOGIN_INPUT_BOX_BG));
    underline.setPosition(placeOf(node + "Txt") + Point{0, picture.height()});

    TextPropVO hint = textOf(placeholder, 26, ThemeProps::WHITE_COLOR);
    hint.hAlign = "left";
    hint.autoScale = true;
    // The field gets no position here; onOrientationChange gives it one, which is why createView
    // ends with that call.
    auto& field =
        _form->add<ui::FormField>(platform::Size{width, FIELD.height}, ThemeProps::WHITE_COLOR, 30, hint);

    // Enter in either field does the same as a tap on LOGIN.
    listen(field.input(), ui::CGTextField::ENTER, [this] { submit(); });
    listen(field.input(), ui::CGTextField::FOCUS_IN, [this, &underline] {
        dispatch(FORM_FOCUSED);
        // Lights the focused entry's line and turns the other white. The two members are read when
        // the focus arrives, because they are not assigned yet while this method runs.
        for (Sprite* line : {_user.underline, _password.underline})
            setTint(*line, line == &underline ? ThemeProps::getThemeColor(ThemeProps::PRIMARY_COLOR)
                                              : ThemeProps::WHITE_COLOR);
    });
    return {&field, &underline};
}

void LoginScreen::createButtons() {
    TextPropVO caption = textOf("LOGIN", 28, ThemeProps::BLACK_COLOR);
    caption.bold = true;
    _login =
        &addButton(getFlTextRectButton(LOGIN_BUTTON.width, LOGIN_BUTTON.height, ThemeProps::JOIN_BUTTON_COLOR,
                                       ThemeProps::JOIN_BUTTON_OVER_COLOR, caption),
                   "LoginBtn", &LoginScreen::submit);
    _guest =
        &addButton(getNewAppUISingleStateButton("guest"), "GuestPlayBtn", &LoginScreen::requestGuestAccount);
    _register =
        &addButton(getNewAppUISingleStateButton("register"), "RegisterBtn", &LoginScreen::openRegistration);

    auto words = getFLTextField(textOf("Forgot?", 20, ThemeProps::WHITE_COLOR));
    words->setHeight(26);
    words->setFit(Label::Fit::Width);
    auto link = ui::makeOwned<Button>();
    link->setDefaultSkin(std::move(words));
    link->setTouchMargin(12);
    // No member keeps this button, so setButtonsEnabled does not reach it and openForgotPassword
    // has to check for itself.
    addButton(std::move(link), "ForgotPwdBtn", &LoginScreen::openForgotPassword);
}

platform::Button& LoginScreen::addButton(ui::Owned<Button> button, std::string_view node,
                                         void (LoginScreen::*action)()) {
    button->setPosition(placeOf(node));
    // The action is a pointer to one of this class's methods and is called on this screen, so a
    // button differs from the next only in what is passed in.
    listen(*button, platform::TouchEvent::TAP, [this, action] { (this->*action)(); });
    return _form->addChild(std::move(button));
}

void LoginScreen::onOrientationChange() {
    AppBGScreen::onOrientationChange();
    _form->setPosition(Global::X_ADJUST_VALUE / 2, Global::Y_ADJUST_VALUE / 2);
    _user.field->placeAt(placeOf("UserNameTxt"));
    _password.field->placeAt(placeOf("PasswordTxt"));
}

void LoginScreen::onDisplay() {
    isInView = true;
    // A form left locked by an earlier attempt becomes usable again each time the screen appears.
    enableLogin();
}

void LoginScreen::onHide() {
    isInView = false;
    clearElements();
}

void LoginScreen::showStoredDetails() {
    QVAppModel& model = QVAppModel::getInstance();
    // From here on the fields speak for the player, and rememberFields may write them to the
    // model.
    _hasShownFields = true;
    _user.field->setText(model.storedUName);
    _password.field->setText(model.storedPwd);
    // A stored name switches the choice on; an empty one leaves it as it was.
    if (!model.storedUName.empty())
        model.isCheckedRememberMe = true;
}

void LoginScreen::showRecalledPassword() {
    // Fields not yet shown are filled from the model when they are.
    const QVAppModel& model = QVAppModel::getInstance();
    // The password belongs to the stored name, so it is filled in only beside that name, and never
    // over something already typed.
    if (_hasShownFields && _password.field->text().empty() && _user.field->text() == model.storedUName)
        _password.field->setText(model.storedPwd);
}

void LoginScreen::clearElements() {
    showStatus({});
    // Saved before the fields go inactive. Their text is left in place.
    rememberFields();
    setFieldsActive(false);
}

void LoginScreen::addElements() {
    showStatus({});
    rememberFields();
    // The fields stay inactive while any game is open, unlike in enableLogin, which activates them
    // regardless.
    setFieldsActive(_openedGamesCount() == 0);
}

void LoginScreen::enableLogin() {
    setButtonsEnabled(true);
    // Also writes back fields that have just been emptied, so details cleared by showLoginFailure
    // do not return from the model.
    rememberFields();
    setFieldsActive(true);
    // Beside a LOGIN that works again, it would say to wait for nothing.
    if (_isShowingWait)
        showStatus({});
}

void LoginScreen::showLoginFailure(const std::string& message) {
    // A login that has not reached the server may well have been typed right.
    if (message.empty())
        emptyFields();
    // Has to run before the message is set: while the waiting text shows, enableLogin clears the
    // status line.
    enableLogin();
    showStatus(message.empty() ? "Please enter valid account details." : message);
}

void LoginScreen::submit() {
    // The Enter key reaches this method even when LOGIN is disabled, so the button's state is
    // tested here to keep a second attempt from starting during the first.
    if (core::GameProps::isLandscape() || !_login->isEnabled())
        return;
    core::Log::LogMessage("Validating login request from login view=== ");

    const model::Credentials login{_user.field->text(), _password.field->text()};
    if (login.username.empty() || login.password.empty()) {
        showStatus("please enter valid account details.");
        return;
    }
    // Clears the status line, so it has to come before the waiting text.
    clearElements();
    setButtonsEnabled(false);
    showStatus("Validating Credentials. Please wait.. ");
    // Set after showStatus, which resets it with every text. It lets enableLogin remove this text
    // and leave other messages standing.
    _isShowingWait = true;
    dispatch(AppUIEvent::LOGIN_CLICKED, login);
}

void LoginScreen::requestGuestAccount() {
    setButtonsEnabled(false);
    // The model keeps the former details until rememberFields next runs.
    emptyFields();
    dispatch(AppUIEvent::GUEST_REGISTER_REQUEST, core::Formatter::getRandomAlphaNumericString());
}

void LoginScreen::openRegistration() {
    clearElements();
    dispatch(AppUIEvent::SHOW_REGISTRATION_FORM);
}

void LoginScreen::openForgotPassword() {
    // The guest button stands for the whole form here: it is disabled while a login or guest
    // request is pending, and the link then does nothing.
    if (!_guest->isEnabled())
        return;
    clearElements();
    dispatch(AppUIEvent::SHOW_FORGOTPASSWORD_FORM);
}

void LoginScreen::showStatus(const std::string& text) {
    _isShowingWait = false;
    _status->setText(text);
    // Measured after the new text is set, so the plate fits it: a text of 300 by 24 with a padding
    // of 10 gets a plate of 320 by 34, centred on the label. With no text the plate is hidden.
    const platform::Size size = _status->textSize();
    _statusPlate->setVisible(!text.empty());
    _statusPlate->setSize(size.width + 2 * Global::PADDING, size.height + Global::PADDING);
    _statusPlate->setPosition(_status->bounds().center() -
                              Point{_statusPlate->width() / 2, _statusPlate->height() / 2});
}

void LoginScreen::setButtonsEnabled(bool enabled) {
    for (Button* button : {_login, _guest, _register}) {
        button->setEnabled(enabled);
        button->setAlpha(enabled ? 1 : DISABLED_ALPHA);
    }
}

void LoginScreen::setFieldsActive(bool active) {
    _user.field->setActive(active);
    _password.field->setActive(active);
}

void LoginScreen::emptyFields() {
    _user.field->setText({});
    _password.field->setText({});
}

void LoginScreen::rememberFields() const {
    // Before showStoredDetails has run the fields are empty, and copying them would wipe the
    // stored name and password.
    if (!_hasShownFields)
        return;
    QVAppModel& model = QVAppModel::getInstance();
    model.storedUName = _user.field->text();
    model.storedPwd = _password.field->text();
}

} // namespace rummy::screens
