#include "core/Log.h"

#include "core/Deployment.h"
#include "core/Global.h"
#include "core/Lib.h"
#include "platform/EventScope.h"
#include "platform/net/Network.h"

#include <fmt/format.h>

namespace rummy::core {
namespace {

constexpr std::size_t BATCH_SIZE = 15;

std::string_view buildName() {
    if (Global::APP_FOR != "android")
        return "ios";
    return Global::isChipBuild() ? "Tewix" : "Mob";
}

std::string buildLine(std::string_view text, int tableId) {
    return fmt::format("[{}_{} {}][I {}][{}][T:{}][{}] - {}", Global::SKIN_ID, buildName(),
                       Global::gameVersion, ++Global::logInc, Global::alias.empty() ? "null" : Global::alias,
                       Lib::secondsSinceStart(), tableId == 0 ? "LBY" : fmt::format("TID {}", tableId), text);
}

void uploadHeldLines(const std::string& header) {
    Log::upload(header + "\n" + Global::logHolder.getMessage());
    Global::logHolder.clearMessages();
}

} // namespace

LogTable::LogTable(const std::string& tableId) : id(parseInt(tableId)) {}

void Log::LogMessage(std::string_view text, Level, LogTable table) {
    std::string line = buildLine(text, table.id);
    if (observer)
        observer(line);
    Global::logHolder.storeMessage(std::move(line));
    if (Global::logHolder.size() >= BATCH_SIZE)
        LogInfo(table.id);
}

void Log::logException(std::string_view owner, std::string_view step, std::string_view what, LogTable table) {
    LogMessage(fmt::format("Exception !!! {} at {} =={}", owner, step, what), MESSAGE_ERR, table);
}

void Log::captureFailures() {
    platform::setFailureHandler(
        [](std::string_view where, std::string_view what) { logException("RummyApp", where, what); });
}

void Log::LogInfo(int tableId) {
    uploadHeldLines(fmt::format("Stored Logs for :: {}", tableId));
}

void Log::logAllInfo(std::string_view reason) {
    uploadHeldLines(fmt::format("Stored Logs :: {} :: {}", reason, Lib::secondsSinceStart()));
}

void Log::checkForShareObjectLogData() {
    if (const auto lines = Global::logHolder.takeLastRun())
        upload("Last Session Data >>>>>>>>>>>> " + *lines + "End of Last Session Data \n");
}

void Log::upload(const std::string& text) {
    platform::Network::current().sendAndForget(
        platform::HttpRequest::postForm(Deployment::current().logUploadUrl(),
                                        {{"logtext", text}, {"sent_time", numberText(Lib::getTimer())}}));
}

} // namespace rummy::core
