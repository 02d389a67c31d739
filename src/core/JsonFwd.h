#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rummy::core {

/// A value as the servers send it. Members keep their order, which matters on this wire.
using Json = nlohmann::ordered_json;

} // namespace rummy::core
