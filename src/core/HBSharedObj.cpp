/*
 * Keeps log lines under one key in the store of the current alias, which is looked up on each
 * call, so a change of alias switches stores.
 */
#include "core/HBSharedObj.h"

#include "core/Global.h"
#include "platform/storage/Storage.h"

namespace rummy::core {
namespace {

constexpr std::string_view KEY = "logsData";

platform::KeyValueStore storeOfAlias() {
    return platform::Storage::current().keyValueStore(Global::alias);
}

} // namespace

void HBSharedObj::storeLogData(const std::vector<std::string>& lines) {
    storeOfAlias().set(KEY, lines);
}

std::optional<std::vector<std::string>> HBSharedObj::getStoredLogData() {
    return storeOfAlias().get(KEY);
}

} // namespace rummy::core
