/*
 * Keeps one login and its password as a single keyring entry, named after the storage directory.
 * Writing, deleting and reading each start a job that runs by itself, so no caller is held up.
 * Because the entry also names its login, `recall` can tell a password that was kept for another
 * one.
 */
#include "platform/storage/CredentialStore.h"

#include "platform/EventScope.h"
#include "platform/net/Encoding.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace rummy::platform {
namespace {

/// An entry is this prefix followed by the password.
std::string prefixOf(const std::string& login) {
    // The colon closes the login: the prefix `ab:` does not match an entry that begins with
    // `abc:`.
    return percentEncode(login) + ':';
}

class SystemCredentialStore final : public CredentialStore {
public:
    explicit SystemCredentialStore(const std::filesystem::path& storageDirectory)
        : _key(QString::fromStdString(storageDirectory.string())) {}

    // The key does not depend on the login, so a second login replaces the first. Nothing listens
    // for the result of the job.
    void remember(const std::string& login, const std::string& password) override {
        auto* job = makeJob<QKeychain::WritePasswordJob>();
        job->setTextData(QString::fromStdString(prefixOf(login) + password));
        job->start();
    }

    void forget() override { makeJob<QKeychain::DeletePasswordJob>()->start(); }

    Handle recall(Object& owner, const std::string& login,
                  std::function<void(const std::string&)> onPassword) override {
        // A locked keyring may wait for the player as long as it likes: nobody waits for it.
        Handle waiting = owner.own(std::make_shared<Task>());
        auto* job = makeJob<QKeychain::ReadPasswordJob>();
        QObject::connect(
            job, &QKeychain::Job::finished, job, [job, waiting, onPassword, prefix = prefixOf(login)] {
                // The answer is dropped if the handle was cancelled while the keyring was waiting.
                if (!waiting.isActive())
                    return;
                waiting.cancel();
                // A failed read leaves this empty, which never matches, since a prefix has at
                // least its colon. From `ab:x:y` the login `ab` gets `x:y`: only the prefix is
                // cut, so a password may contain colons.
                const std::string entry = job->textData().toStdString();
                runEvent("credentials",
                         [&] { onPassword(entry.starts_with(prefix) ? entry.substr(prefix.size()) : ""); });
            });
        job->start();
        return waiting;
    }

private:
    /// A job deletes itself when it has finished.
    template <class Job>
    Job* makeJob() {
        // The application owns a job that has not finished yet.
        auto* job = new Job(QCoreApplication::applicationName(), QCoreApplication::instance());
        job->setKey(_key);
        return job;
    }

    QString _key;
};

} // namespace

std::unique_ptr<CredentialStore> makeSystemCredentialStore(const std::filesystem::path& storageDirectory) {
    return std::make_unique<SystemCredentialStore>(storageDirectory);
}

} // namespace rummy::platform
