/*
 * Holds log lines in memory and writes the whole list to the local store after each change, as
 * long as an alias is set. What the store held before is fetched first, once per alias.
 */
#include "core/LogVO.h"

#include "core/Global.h"
#include "core/HBSharedObj.h"

#include <utility>

namespace rummy::core {
namespace {

std::string asText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\n");
    return text;
}

} // namespace

void LogVO::storeMessage(std::string line) {
    _lines.push_back(std::move(line));
    mirror();
}

void LogVO::clearMessages() {
    _lines.clear();
    mirror();
}

std::string LogVO::getMessage() const {
    return asText(_lines);
}

std::optional<std::string> LogVO::takeLastRun() {
    if (Global::alias.empty())
        return std::nullopt;
    rememberLastRun();
    // Leaves an empty entry in the map instead of erasing it; without the entry, `rememberLastRun`
    // would read the store again and take this run's lines for an earlier one's.
    return std::exchange(_lastRuns[Global::alias], std::nullopt);
}

void LogVO::rememberLastRun() {
    // The entry is made even if the store turns out to hold nothing, which is what limits the read
    // to one per alias.
    const auto [entry, isNew] = _lastRuns.try_emplace(Global::alias);
    if (!isNew)
        return;
    if (const auto lines = HBSharedObj::getStoredLogData())
        entry->second = asText(*lines);
}

void LogVO::mirror() {
    if (Global::alias.empty())
        return;
    rememberLastRun();
    HBSharedObj::storeLogData(_lines);
}

} // namespace rummy::core
