/*
 * Formats log lines, holds them in `Global::logHolder` and posts them in batches. `LogMessage`
 * stores each line, and a full batch goes through `LogInfo` to `uploadWhenDue`, which uploads at
 * once or sets a timer for the end of the gap. The pacing state (`lastUpload`, `waitingHeading`,
 * `waitingUpload`) lives in the holder, shared by these functions. Only the lines of an earlier
 * run go straight to `upload`, past the gap.
 */
#include "core/Log.h"

#include "core/Deployment.h"
#include "core/Global.h"
#include "core/Lib.h"
#include "platform/Clock.h"
#include "platform/EventScope.h"
#include "platform/net/Network.h"

#include <fmt/format.h>

namespace rummy::core {
namespace {

constexpr std::size_t BATCH_SIZE = 15;
/// However fast the lines come, as they do from a connection that fails again and again, the log host hears
/// from a client at most this often, in milliseconds. The lines wait for the next upload meanwhile.
constexpr double UPLOAD_GAP = 20'000;

std::string_view buildName() {
    if (Global::APP_FOR != "android")
        return "ios";
    return Global::isChipBuild() ? "Tewix" : "Mob";
}

std::string buildLine(std::string_view text, int tableId) {
    // Building a line raises the shared counter, so call this once per line or the numbering shows
    // holes. Table 0 is written as "LBY", table 7 as "TID 7".
    return fmt::format("[{}_{} {}][I {}][{}][T:{}][{}] - {}", Global::SKIN_ID, buildName(),
                       Global::gameVersion, ++Global::logInc, Global::alias.empty() ? "null" : Global::alias,
                       Lib::secondsSinceStart(), tableId == 0 ? "LBY" : fmt::format("TID {}", tableId), text);
}

// Before the first upload there is no gap to wait for, so the answer is yes.
bool isUploadDue() {
    const std::optional<double>& last = Global::logHolder.lastUpload;
    return !last || Lib::getTimer() - *last >= UPLOAD_GAP;
}

void uploadHeldLines(const std::string& heading) {
    LogVO& holder = Global::logHolder;
    holder.waitingUpload.cancel();
    // A waiting heading wins over the one passed in, even if the timer was set with another. The
    // exchange also empties it; if it stayed, `LogMessage` would go on asking for an upload at
    // every line.
    const std::string text =
        (holder.waitingHeading.empty() ? heading : std::exchange(holder.waitingHeading, {})) + "\n" +
        holder.getMessage();
    holder.lastUpload = Lib::getTimer();
    // Comes after the text is taken. Clearing also rewrites the stored copy, so that posted lines
    // are not found again as an earlier run's.
    holder.clearMessages();
    Log::upload(text);
}

/// Held lines go up when the gap ends, not with whatever line comes after it.
void uploadWhenDue(const std::string& heading) {
    LogVO& holder = Global::logHolder;
    if (isUploadDue())
        return uploadHeldLines(heading);
    // One timer serves the whole gap. Lines that arrive meanwhile join the held ones and go up
    // with them.
    if (holder.waitingUpload.isActive())
        return;
    // The gap is not over here, so `lastUpload` is set and the rest is above zero: 5000 ms after
    // an upload, 15000 remain.
    const std::chrono::duration<double, std::milli> rest(UPLOAD_GAP - (Lib::getTimer() - *holder.lastUpload));
    holder.waitingUpload = platform::Handle(
        platform::Clock::current().startTimer(rest, 1, [heading] { uploadHeldLines(heading); }));
}

} // namespace

// A text that is no number gives 0, so its lines count as the lobby's.
LogTable::LogTable(const std::string& tableId) : id(parseInt(tableId)) {}

void Log::LogMessage(std::string_view text, Level, LogTable table) {
    std::string line = buildLine(text, table.id);
    if (observer)
        observer(line);
    // The move gives the line away, so the observer has to hear it first.
    Global::logHolder.storeMessage(std::move(line));
    // The count can pass the batch size while the gap lasts, hence no test for equality. With a
    // heading waiting, a single line is enough to ask again.
    if (Global::logHolder.size() >= BATCH_SIZE || !Global::logHolder.waitingHeading.empty())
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
    uploadWhenDue(fmt::format("Stored Logs for :: {}", tableId));
}

void Log::logAllInfo(std::string_view reason) {
    std::string heading = fmt::format("Stored Logs :: {} :: {}", reason, Lib::secondsSinceStart());
    // The first reason to wait is the one that the upload gives.
    if (!isUploadDue() && Global::logHolder.waitingHeading.empty())
        Global::logHolder.waitingHeading = heading;
    uploadWhenDue(heading);
}

void Log::checkForShareObjectLogData() {
    if (const auto lines = Global::logHolder.takeLastRun())
        upload("Last Session Data >>>>>>>>>>>> " + *lines + "End of Last Session Data \n");
}

void Log::upload(const std::string& text) {
    // `sent_time` is in milliseconds since the app started, not a date.
    platform::Network::current().sendAndForget(
        platform::HttpRequest::postForm(Deployment::current().logUploadUrl(),
                                        {{"logtext", text}, {"sent_time", numberText(Lib::getTimer())}}));
}

} // namespace rummy::core
