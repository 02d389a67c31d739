#pragma once

#include <string>
#include <vector>

namespace rummy::test {

/// Each process that this one started, or that they started in turn, as its id and command line; one that has
/// ended but is not yet reaped counts too.
std::vector<std::string> descendantProcesses();

} // namespace rummy::test
