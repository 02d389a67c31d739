#pragma once

#include "model/events/AppHandlerEvent.h"
#include "services/QVCommunicationService.h"
#include "support/GameTest.h"
#include "support/SocketIoServer.h"

namespace rummy::test {

/// The communication service with a small configuration on disk, a logged-in player and a scripted server.
class ServiceTest : public GameTest {
public:
    ServiceTest();
    /// No test may leave the session id or the password in the log.
    ~ServiceTest() override;

    void loadConfig();
    void writeSkinFile(const std::string& name, const std::string& content);
    /// The replies raised since the last call, once everything due has happened.
    std::vector<core::Json> takeReplies();

    template <class Payload>
    void count(platform::EventDispatcher& source, const platform::Event<Payload>& event, int& counter) {
        owner.listen(source, event, [&counter] { ++counter; });
    }

    SocketIoServer server{network, clock};
    services::QVCommunicationService service;

private:
    std::vector<core::Json> _replies;
};

} // namespace rummy::test
