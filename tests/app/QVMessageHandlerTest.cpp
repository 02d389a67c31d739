/*
 * Hands server replies and messages to the handler through reply() and send() of the shared
 * fixture, then reads the session and application models they change. The first tests cover which
 * logins count, how the wallet is totalled and which error text the player sees. The last one
 * sends badly shaped data in bulk and counts the notices, since a message has to be passed on even
 * when its content is useless.
 */
#include "HandlerTest.h"

namespace rummy::test {
namespace {

using QVMessageHandlerTest = HandlerTest;

TEST_F(QVMessageHandlerTest, OnlyAnAcceptedLoginMakesASessionThatIsRemembered) {
    int timesRemembered = 0;
    owner.listen(handler, model::AppGameEvent::STORE_SESSION_VALUE, [&] { ++timesRemembered; });
    // With CONNECT_LIVE set, a session_id with a null error is accepted, and its error_code
    // "stale" is dropped. With it unset, success_flag decides, and a session_id alone is not
    // enough.
    const struct {
        bool isLive;
        std::string_view reply;
        bool success;
        std::string_view errorCode;
    } cases[] = {
        {true, R"({"session_id":"s","error":null,"error_code":"stale"})", true, ""},
        {true, R"({"session_id":"s","error":"no","error_code":"blocked"})", false, "blocked"},
        {true, R"({"success_flag":true})", false, ""},
        {false, R"({"success_flag":true})", true, ""},
        {false, R"({"session_id":"s"})", false, ""},
    };
    // The models are kept between cases, so the refused second login also shows that the validity
    // left by the first is withdrawn.
    for (const auto& login : cases) {
        timesRemembered = 0;
        core::GameProps::CONNECT_LIVE = login.isLive;
        reply("Login", json(login.reply));
        EXPECT_EQ(session.loginVO.success, login.success) << login.reply;
        EXPECT_EQ(appModel.isValidSession, login.success) << login.reply;
        EXPECT_EQ(timesRemembered, login.success ? 1 : 0) << login.reply;
        EXPECT_EQ(session.loginVO.errorCode, login.errorCode);
    }
}

TEST_F(QVMessageHandlerTest, TheWalletAddsUpItsBonusesAndHeldCashAndGoesWithTheAccount) {
    reply("Login", {{"account_id", 1}, {"session_id", "s"}});
    // Bonus becomes 0.1 + 0.2 + 2.5 = 2.8, with the amount sent as text counted too. HeldCash_INR
    // becomes 20 + 30 = 50: the numbered parts replace the 99 that was sent, and the null adds
    // nothing.
    reply("wallet", json(R"({"Cash_INR":100,"Bonus":0.1,"Bonus_A":0.2,"Bonus_B":"2.5","HeldCash_INR":99,
                             "HeldCash_INR_1":20,"HeldCash_INR_2":30,"HeldCash_INR_3":null})"));
    const auto wallet = std::make_shared<Json>(session.walletVO.value().info);
    EXPECT_EQ(fields(wallet, {"Cash_INR", "Bonus", "HeldCash_INR"}), "100|2.8|50");

    // A login to another account drops the wallet, so the new player never sees the balance of
    // account 1.
    reply("Login", {{"account_id", 2}, {"session_id", "s"}});
    EXPECT_FALSE(session.walletVO);
}

TEST_F(QVMessageHandlerTest, EveryRefusedRegistrationHasATextForThePlayer) {
    // Two server texts are reworded, an unfamiliar one is shown as it came, and a null one falls
    // back to the connection message.
    const std::pair<Json, std::string_view> cases[] = {
        {"Username exists", "The username is already taken"},
        {"Email address exists", "The e-mail address is already taken"},
        {"Too young", "Too young"},
        {nullptr, "Problem while connecting to server.. Please check your internet connection!"},
    };
    for (const auto& [serverText, shown] : cases) {
        reply("registration", {{"error", "error"}, {"error_msg", serverText}});
        EXPECT_TRUE(session.responseErrorVO.error);
        EXPECT_EQ(session.responseErrorVO.errorMessage, shown);
    }
}

TEST_F(QVMessageHandlerTest, ARefusedPasswordRequestNeverShowsTheServersErrorRecord) {
    // errorMessage is an object here instead of text, and its own message is empty, so a general
    // sentence has to stand in.
    reply("forgotpassword", json(R"({"isValid":false,"errorMessage":{"code":-32000,"message":""}})"));
    EXPECT_EQ(session.responseErrorVO.errorMessage, "The request was refused. Please try again.");
}

TEST_F(QVMessageHandlerTest, DataOfAnyShapeIsSurvived) {
    appModel.tourneyTabsList = {{}, {}, {""}};
    // Puts one value under every key in the list, so a lookup finds a member that is present but
    // may have the wrong shape.
    const auto everywhere = [](const Json& value) {
        Json record = Json::object();
        for (const char* key : {"1", "partial_summary", "delta_summary", "favorites", "active_tables",
                                "details", "config", "rounds", "tournaments_full", "tournaments_delta",
                                "state", "levels", "winning_amount", "registration_cost"})
            record[key] = value;
        return record;
    };
    const auto nested = [&](const Json& value) { return Json{{"1", everywhere(value)}, {"config", value}}; };
    // Null, a number far beyond any integer type, a text and an array. Each is sent at four depths
    // of nesting under nine message classes, which makes 144 messages.
    for (const Json& leaf : {Json(), Json(1e300), Json("text"), Json{1, 2}}) {
        const Json round = everywhere(Json{{"1", everywhere(leaf)}});
        for (const Json& data :
             {leaf, everywhere(leaf), everywhere(nested(leaf)), everywhere(Json{{"1", round}})}) {
            for (const char* messageClass :
                 {"partial_summary", "delta_summary", "short_summary", "favorites", "join", "search_and_join",
                  "active_tables", "tournaments_full", "tournaments_delta"}) {
                notices.clear();
                send(messageClass, data);
                EXPECT_EQ(notices.size(), 1U) << messageClass;
            }
        }
    }
}

} // namespace
} // namespace rummy::test
