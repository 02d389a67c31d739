/*
 * Splits a login for the next start: the session, alias, account id and login name go into an XML
 * file, the password into the credential store. Reading back fills the models from the file at
 * once, and the stored password follows through a callback if it still fits the login by then.
 */
#include "app/RememberedSession.h"

#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

namespace rummy::app {
namespace {

using core::Log;
using core::Xml;
using model::QVAppModel;
using platform::CredentialStore;

// A failure is only logged, and the caller isn't told. A text of 300 bytes is given up with 299
// free and tried with 300.
void writeUserData(const std::string& text) {
    const auto& storage = platform::Storage::current();
    if (const auto freeSpace = storage.freeSpace(); text.size() > freeSpace) {
        Log::LogMessage(fmt::format(
            "Out of space in applicationStorageDirectory as data to write is - {}  and speace available is - {}",
            text.size(), freeSpace));
    } else if (const auto error =
                   platform::writePrivateFile(storage.storageDirectory() / "userdata.xml", text)) {
        Log::logException("QVMobileApp", "storeSessionValue", *error);
    }
}

} // namespace

void RememberedSession::store(const model::Credentials& typed) {
    const auto& model = QVAppModel::getInstance();
    // With one of the three missing there is no session to resume, and what was stored earlier
    // stays as it is.
    if (QVAppModel::alias().empty() || model.accountId == 0 || model.sessionId.empty())
        return;

    // An empty loginId stands for "not remembered": the credential store forgets, and the file
    // carries no login name.
    const std::string loginId = model.isCheckedRememberMe ? typed.username : "";
    if (loginId.empty())
        CredentialStore::current().forget();
    else
        CredentialStore::current().remember(loginId, typed.password);
    writeUserData(
        fmt::format("<data><SessionValue>{}</SessionValue><UserName>{}</UserName><AccountId>{}</AccountId>"
                    "<loginId>{}</loginId><password></password></data>",
                    Xml::escape(model.sessionId), Xml::escape(QVAppModel::alias()), model.accountId,
                    Xml::escape(loginId)));
}

void RememberedSession::restore(platform::Object& owner, const Xml& file, platform::Callback onPassword) {
    auto& model = QVAppModel::getInstance();
    model.sessionId = file.child("SessionValue").text();
    model::QVMessageModel::getInstance().rummyMessageVO.loginVO.sessionId = model.sessionId;
    QVAppModel::setAlias(file.child("UserName").text());
    model.accountId = core::parseInt(file.child("AccountId").text());
    model.storedUName = file.child("loginId").text();
    // Only earlier versions wrote the password into the file.
    model.storedPwd = file.child("password").text();

    // The login is captured by value because the model's may change before the answer comes: a
    // password for "anna" is dropped if the model says "ben" by then.
    CredentialStore::current().recall(
        owner, model.storedUName,
        [&model, onPassword, login = model.storedUName](const std::string& password) {
            // Meanwhile the player may have typed another login, or a password.
            if (password.empty() || model.storedUName != login || !model.storedPwd.empty())
                return;
            model.storedPwd = password;
            onPassword();
        });
}

} // namespace rummy::app
