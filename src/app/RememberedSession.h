#pragma once

#include "core/Xml.h"
#include "model/events/Requests.h"
#include "platform/Object.h"

namespace rummy::app {

/// What lets a player in at the next start without typing: the session in "userdata.xml", and the password in
/// the device's credential store.
struct RememberedSession {
    RememberedSession() = delete;

    /// Keeps the model's session, and the typed login if the player wants to be remembered.
    static void store(const model::Credentials& typed);

    /// Fills the models from the file at once. The password is looked up in the credential store meanwhile,
    /// which may wait for the player to unlock it: `onPassword` tells when it has come into the model.
    static void restore(platform::Object& owner, const core::Xml& file, platform::Callback onPassword);
};

} // namespace rummy::app
