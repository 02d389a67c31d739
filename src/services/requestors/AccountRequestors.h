#pragma once

#include "services/requestors/APIRequestor.h"
#include "services/requestors/QVHTTPRequestor.h"

// One requestor for each family of account, wallet and support calls. The quoted words are their replies'
// names.
namespace rummy::services {

/// Adds a table to the favourites or removes it: "favorites".
class FavoriteAPIRequestor : public RPCRequestor {
public:
    FavoriteAPIRequestor();
    void updateFavorite(const std::string& hashKey, bool isFav);
};

/// Ends the login session: "logout", only on success.
class LogoutAPIRequestor : public RPCRequestor {
public:
    LogoutAPIRequestor();
    void logout();
};

/// Asks whether the login session is still valid: "Session", only on a result. A failure to reach the
/// server, an error page or an error object says nothing of the session. One check is on its way at a time.
class SessionAPIRequestor : public RPCRequestor {
public:
    SessionAPIRequestor();
    /// Sends nothing while a check is on its way.
    void checkUserSession();
    /// The same, and each failure is followed shortly by another try, until the server has answered: a
    /// remembered session is let in only by an answer.
    void checkUntilAnswered();
    /// Ends the check on its way and any try to come.
    void stop();

private:
    void onFailure();

    platform::Slot _call;
    platform::Slot _retry;
    bool _isRetrying = false;
};

/// Fetches the balances: "wallet", only on success.
class WalletAPIRequestor : public RPCRequestor {
public:
    WalletAPIRequestor();
    void checkUserWallet();
};

/// Asks whether the profile is complete: "profile", only on success.
class ProfileAPIRequestor : public RPCRequestor {
public:
    ProfileAPIRequestor();
    void checkUserProfile();
};

/// Raises a support ticket: "reportaproblem".
class ReportProbAPIRequestor : public RPCRequestor {
public:
    ReportProbAPIRequestor();
    void submitReport(const std::string& message, const std::string& type, const core::Json& otherData);
};

/// Asks for more play chips: "refillChips".
class RefillPromoChipsAPIRequestor : public RPCRequestor {
public:
    RefillPromoChipsAPIRequestor();
    void refillPromoChips();
};

/// Asks for the mail that resets a password: "forgotpassword".
class ForgotpwdRequestor : public RPCRequestor {
public:
    ForgotpwdRequestor();
    void submitEmailOrUsername(const std::string& text);
};

/// Makes a guest account: "guestregister".
class GuestRegisterAPIRequestor : public RPCRequestor {
public:
    GuestRegisterAPIRequestor();
    /// Without an alias the server chooses one.
    void requestGuestRegister(const std::optional<std::string>& alias, const std::string& password);
};

/// Posts the registration form: "registration".
class RegistrationAPIRequestor : public APIRequestor {
public:
    RegistrationAPIRequestor();
    void sendRegistrationRequest(const std::string& username, const std::string& password,
                                 const std::string& email);

private:
    QVHTTPRequestor _httpRequestor;
};

} // namespace rummy::services
