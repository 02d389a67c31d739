/*
 * Gives each test the game-wide state of a fresh run and watches the log while it runs. The
 * settings are copied once at program start and written back before every test, and the two model
 * singletons are overwritten with default values. The log observer passes each line to checkLine,
 * which stores it and reports surprises at once; the destructor then reports the expected
 * exceptions that never came.
 */
#include "support/GameTest.h"

#include "core/Text.h"

namespace rummy::test {
namespace {

using core::GameProps;
using core::Global;

// The tuple holds references, so assigning to it writes the globals themselves. A setting missing
// here keeps its value from one test to the next.
auto settings() {
    return std::tie(
        Global::gameVersion, Global::SKIN_ID, Global::APP_FOR, Global::APP_TYPE, Global::alias,
        Global::APP_WIDTH, Global::APP_HEIGHT, Global::SCALE_FACTOR, Global::UPSCALE_FACTOR,
        Global::X_ADJUST_VALUE, Global::Y_ADJUST_VALUE, Global::IS_VISIBLE_BET_DETAILS, Global::isCompactMode,
        Global::isGameRunning, Global::isConnected, Global::checkForUpdates, Global::showTryPremiumAppPopup,
        Global::serverTimer, Global::IS_GEOLOCATION_MUTED, Global::ISALLOWED_INTHIS_LOCATION,
        Global::IS_IN_BLOCKED_STATE, Global::FV, Global::isNoEchoReconnecting, Global::lastMessageReceived,
        Global::serverSockerCounter, Global::logHolder, Global::logInc, GameProps::IS_STANDALONE,
        GameProps::CONNECT_LIVE, GameProps::ASSET_PATH, GameProps::UI_ASSET_PATH, GameProps::LANGUAGE_PATH,
        GameProps::BANNER_PATH, GameProps::ANIMATION_DURATION, GameProps::APP_ORIENTATION);
}

/// Taken before any test runs.
const auto INITIAL_SETTINGS =
    std::apply([](const auto&... values) { return std::tuple(values...); }, settings());

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

core::Json json(std::string_view text) {
    return core::Json::parse(text);
}

void resetGameState() {
    settings() = INITIAL_SETTINGS;
    model::QVAppModel::getInstance() = {};
    model::QVMessageModel::getInstance() = {};
}

GameTest::GameTest() {
    resetGameState();
    core::Log::captureFailures();
    core::Log::observer = [this](const std::string& line) { checkLine(line); };
}

GameTest::~GameTest() {
    // The observer captures this, and the base class still closes the phone afterwards, when
    // logLines is already destroyed.
    core::Log::observer = nullptr;
    for (const std::string& expected : _expectedExceptions)
        EXPECT_TRUE(hasLogged(expected)) << "no exception line contains: " << expected;
}

void GameTest::expectException(std::string text) {
    _expectedExceptions.push_back(std::move(text));
}

bool GameTest::hasLogged(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return contains(line, text); });
}

void GameTest::checkLine(const std::string& line) {
    logLines.push_back(line);
    // Expected texts are matched by case, the word exception is not: after
    // expectException("Timeout"), the line "exception: timeout" still fails the test.
    const bool isExpected = std::ranges::any_of(
        _expectedExceptions, [&](const std::string& text) { return contains(line, text); });
    if (!isExpected && contains(core::toLower(line), "exception"))
        ADD_FAILURE() << "unexpected exception line: " << line;
}

} // namespace rummy::test
