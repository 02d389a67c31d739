/*
 * Gives a test the communication service over a small configuration on disk, with a session
 * already in place, and gathers the replies the service raises. A test loads the configuration,
 * lets the service work, then calls takeReplies, which runs the clock before it hands the batch
 * over. The destructor searches the log for the session id and password used here.
 */
#include "services/ServiceTest.h"

#include "core/Text.h"

namespace rummy::test {
namespace {

// HOST is replaced by live in one branch and local in the other, so the host of a request shows
// which branch was read.
const std::string SERVICES = R"(
    <SERVERIP>HOST/socket.io/1/</SERVERIP>
    <LOGIN>https://HOST/login</LOGIN>
    <PLAYERS interval="30">https://HOST/players</PLAYERS>
    <USERREGISTER>https://HOST/register</USERREGISTER>
    <GUESTREGISTER>https://HOST/guest</GUESTREGISTER>
    <FORGOTPWD>https://HOST/forgot</FORGOTPWD>
    <PALOM>
        <AUTHENTICATION>https://HOST/auth</AUTHENTICATION>
        <WALLET>https://HOST/wallet</WALLET>
        <PROFILE>https://HOST/profile</PROFILE>
        <FAVORITES>https://HOST/favorites</FAVORITES>
        <SUPPORT>https://HOST/support</SUPPORT>
        <REFILLCHIPS>https://HOST/refill</REFILLCHIPS>
        <TABLE>https://HOST/table</TABLE>
    </PALOM>)";

} // namespace

ServiceTest::ServiceTest() {
    core::Global::SKIN_ID = "fenwa";
    core::Global::setDefaultVars();
    core::GameProps::locateSkin();
    writeSkinFile("AppConfig.xml", "<data><Services><API><KEYID>KEY</KEYID></API><LIVE>" +
                                       core::replaceAll(SERVICES, "HOST", "live") + "</LIVE><LOCAL>" +
                                       core::replaceAll(SERVICES, "HOST", "local") +
                                       "</LOCAL></Services></data>");
    writeSkinFile("lang/eng/LangConfig.xml", "<data/>");
    writeSkinFile("tables.json", R"({"data":[]})");

    appModel.sessionId = session.loginVO.sessionId = "SESSION";
    appModel.isValidSession = true;
    session.loginVO.accountId = 1'000'000;
    owner.listen(service, model::AppHandlerEvent::HANDLE_SERVER_MESSAGES,
                 [this](const core::Json& reply) { _replies.push_back(reply); });
}

// Runs after derived fixtures are gone, so what they log while being destroyed counts too.
ServiceTest::~ServiceTest() {
    EXPECT_FALSE(hasLogged("SESSION"));
    EXPECT_FALSE(hasLogged("PASSWORD"));
}

void ServiceTest::loadConfig() {
    service.loadConfig();
    clock.advance();
}

void ServiceTest::writeSkinFile(const std::string& name, const std::string& content) {
    // On a failed write ASSERT_EQ leaves just this function; the constructor carries on.
    ASSERT_EQ(platform::writeFile(core::GameProps::ASSET_PATH + name, content), std::nullopt);
}

std::vector<core::Json> ServiceTest::takeReplies() {
    clock.advance();
    return std::exchange(_replies, {});
}

} // namespace rummy::test
