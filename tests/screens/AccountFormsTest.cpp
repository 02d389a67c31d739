/*
 * Plays through the registration and forgotten-password forms as a user would, pressing captions
 * and filling fields in their order on the screen. Replies are laid down on the fake network
 * first, and what the app sent is read back from it. A message hides the fields until it is
 * closed, so each test presses Close before it looks at the entries again.
 */
#include "screens/ScreensTest.h"

namespace rummy::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* REGISTER_POST = "/account/register";

using AccountFormsTest = ScreensTest;

TEST_F(AccountFormsTest, TheFirstMistakeIsNamedAndTheEntriesStay) {
    constexpr const char* EMAIL = "Please enter a valid email id";
    constexpr const char* MOBILE = "Please enter valid mobile number ";
    // Fields are checked in the order name, address, password, mobile, and only the first mistake
    // is told: the first row also has a bad address. The fourth row's address passes, so its
    // complaint is the missing password. The last row's number has ten characters and reads as a
    // number, but is not ten digits.
    const std::pair<std::vector<std::string>, const char*> cases[]{
        {{"", "bad", "", ""}, "Please enter Username"},
        {{"a", "a@b.i", "", ""}, EMAIL},
        {{"a", "a @b.in", "", ""}, EMAIL},
        {{"a", "me A@b.museum", "", "12345"}, "Please enter valid password"},
        {{"a", "a@b.in", "987654321", "123456"}, MOBILE},
        {{"a", "a@b.in", "-1.2345e10", "123456"}, MOBILE},
    };
    start({.skin = "kesto"});
    press("register");
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(typed));
        fill(typed);
        press("Register");
        EXPECT_TRUE(phone.shows(message));
        EXPECT_THAT(inputs(), IsEmpty());
        press("Close");
        EXPECT_EQ(entries(), typed);
    }
    // Mistakes found on the phone must not reach the server.
    EXPECT_THAT(network.requestsTo(REGISTER_POST), IsEmpty());

    fill({"a", "a@b.in", "9876543210", "123456"});
    press("Register");
    EXPECT_EQ(network.requestsTo(REGISTER_POST).at(0).form().at("password"), "123456");
}

TEST_F(AccountFormsTest, AnAddressIsTakenWhateverTheCaseOfItsDomain) {
    start();
    for (const char* address : {"h6tester@Mail.com", "H6@MAIL.CO.IN"}) {
        press("register");
        fill({"h6tester", address, "secret"});
        press("Register");
        EXPECT_FALSE(phone.shows("Please enter a valid email id"));
        const auto posts = network.requestsTo(REGISTER_POST);
        ASSERT_FALSE(posts.empty());
        EXPECT_EQ(posts.back().form().at("email"), address);
        // Both presses are needed to get back to where register can be pressed in the next round.
        press("Close");
        press("Close");
    }
}

TEST_F(AccountFormsTest, ARegistrationIsRefusedThenAcceptedAndReturnsToTheLogin) {
    start();
    press("register");
    press("T&C");
    EXPECT_THAT(device.openedPages, ElementsAre("https://localhost/pages/terms"));

    const std::vector<std::string> typed{"meera", "meera@example.in", "secret"};
    fill(typed);
    // One refusal comes from the server with a text of its own, the other is a request that fails.
    // Both must end in a message and leave what was typed. Each route call replaces the reply set
    // before.
    for (const Reply& refusal :
         {Reply{.body = R"({"error":"Name taken","error_code":"taken"})"}, Reply::fail()}) {
        network.route(REGISTER_POST, refusal);
        press("Register");
        EXPECT_TRUE(phone.shows(session.responseErrorVO.errorMessage));
        EXPECT_THAT(inputs(), IsEmpty());
        press("Close");
        EXPECT_EQ(entries(), typed);
    }

    network.route(REGISTER_POST, Reply{.body = R"({"account_id":7})"});
    press("Register");
    const auto form = network.requestsTo(REGISTER_POST).back().form();
    EXPECT_THAT(typed, ElementsAre(form.at("username"), form.at("email"), form.at("password")));
    EXPECT_TRUE(phone.shows("Congratulation! You have been registered with us. Please login to play"));
    EXPECT_THAT(inputs(), IsEmpty());
    press("Close");
    // Two empty fields are the login's; the registration form has three.
    EXPECT_THAT(entries(), ElementsAre("", ""));

    press("register");
    EXPECT_THAT(entries(), ElementsAre("", "", ""));
}

TEST_F(AccountFormsTest, ARegistrationFromABlockedPlaceEndsTheApp) {
    network.route(REGISTER_POST,
                  Reply{.body = R"({"error":"Not here","error_code":"invalid_jurisdiction"})"});
    start();
    press("register");
    fill({"meera", "meera@example.in", "secret"});
    press("Register");
    // The app stays until the message is closed, so the player can read why it ends.
    EXPECT_FALSE(device.hasExited);
    press("Close");
    EXPECT_TRUE(device.hasExited);
}

TEST_F(AccountFormsTest, AForgottenPasswordIsAskedForByNameOrAddress) {
    // The two calls get opposite answers, so the outcome shows whether the entry was taken for a
    // name or for an address.
    network.refuseCall("authentication.forgot_password_by_username", {{"message", "No such player"}});
    network.answerCall("authentication.forgot_password_by_email", {{"status", true}});
    start();
    // This name is typed into the login form. It is not carried into the next form, whose empty
    // field brings the first message, but it must still be there at the end.
    fill({"asha", ""});
    press("Forgot?");
    press("Send");
    EXPECT_TRUE(phone.shows("Please enter Username or Email id"));
    EXPECT_THAT(inputs(), IsEmpty());
    press("Close");

    fill({"nobody"});
    press("Send");
    EXPECT_TRUE(phone.showsTextWith("No such player"));
    press("Close");
    EXPECT_THAT(entries(), ElementsAre("nobody"));

    fill({"asha@example.in"});
    press("Send");
    // The address travels as the call's second parameter, hence at(1).
    EXPECT_EQ(network.callsOf("authentication.forgot_password_by_email").at(0).params().at(1),
              "asha@example.in");
    EXPECT_TRUE(phone.shows("Your login details has been sent to your mail id"));
    press("Close");
    EXPECT_THAT(entries(), ElementsAre("asha", ""));
}

} // namespace
} // namespace rummy::test
