#pragma once

#include "screens/views/AppBGScreen.h"

namespace rummy::ui {
class FormField;
}

namespace rummy::screens {

/// Where the player signs in, asks for a guest account, or opens the registration and forgot-password forms.
class LoginScreen : public AppBGScreen {
public:
    /// A field of the form has taken the keyboard: a login is likely to follow.
    static constexpr platform::Event<> FORM_FOCUSED{"LoginFormFocused"};

    explicit LoginScreen(std::function<std::size_t()> openedGamesCount);

    /// Fills the fields with the remembered login.
    void showStoredDetails();
    /// The remembered login's password has come late: it fills an empty field beside that login.
    void showRecalledPassword();
    /// Takes the inputs away and empties the status line.
    void clearElements();
    /// Empties the status line, and puts the inputs back unless a table is open.
    void addElements();
    /// Makes the buttons and the inputs work; the status line stays, unless it only said to wait.
    void enableLogin();
    /// Without a message the server has refused the login, and the fields are emptied. A message says why the
    /// login did not reach the server; what the player typed then stays.
    void showLoginFailure(const std::string& message = {});

    bool isInView = false;

private:
    /// A field with its icon and the line beneath it.
    struct Entry {
        ui::FormField* field = nullptr;
        Sprite* underline = nullptr;
    };

    void createView() override;
    void createLogo();
    Entry createEntry(const std::string& node, const char* icon, const std::string& placeholder,
                      double width);
    void createButtons();
    Button& addButton(ui::Owned<Button> button, std::string_view node, void (LoginScreen::*action)());
    void onOrientationChange() override;
    void onDisplay() override;
    void onHide() override;

    void submit();
    void requestGuestAccount();
    void openRegistration();
    void openForgotPassword();

    void showStatus(const std::string& text);
    void setButtonsEnabled(bool enabled);
    void setFieldsActive(bool active);
    void emptyFields();
    void rememberFields() const;

    std::function<std::size_t()> _openedGamesCount;
    /// Everything but the background, centred between the letterbox margins.
    Sprite* _form = nullptr;
    Entry _user;
    Entry _password;
    Button* _login = nullptr;
    Button* _guest = nullptr;
    Button* _register = nullptr;
    Image* _statusPlate = nullptr;
    Label* _status = nullptr;
    /// Until then the fields are empty only because a remembered session skipped this screen.
    bool _hasShownFields = false;
    bool _isShowingWait = false;
};

} // namespace rummy::screens
