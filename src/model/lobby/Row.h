#pragma once

#include "core/JsonFwd.h"

#include <memory>
#include <vector>

namespace rummy::model {

/// A table configuration or a tournament round in the lobby. It is an open record, because updates copy the
/// server's fields onto it by name, and shared, so that every holder sees those updates.
using Row = std::shared_ptr<core::Json>;
using RowList = std::vector<Row>;

} // namespace rummy::model
