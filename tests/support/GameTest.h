#pragma once

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Json.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"
#include "support/PlatformTest.h"

namespace rummy::test {

/// The value of a JSON text written in a test.
core::Json json(std::string_view text);

/// Puts all game-wide state back to how a run starts.
void resetGameState();

/// Starts every test with fresh game-wide state, and fails it on an exception line that it did not expect.
class GameTest : public PlatformTest {
public:
    GameTest();
    ~GameTest() override;

    /// Some exception line must contain this text before the test ends; such lines do not fail it.
    void expectException(std::string text);
    /// Whether some line of the log contains this text.
    bool hasLogged(std::string_view text) const;

    model::QVAppModel& appModel = model::QVAppModel::getInstance();
    model::RummyMessageVO& session = model::QVMessageModel::getInstance().rummyMessageVO;
    /// Every line written since the test began.
    std::vector<std::string> logLines;

private:
    void checkLine(const std::string& line);

    std::vector<std::string> _expectedExceptions;
};

} // namespace rummy::test
