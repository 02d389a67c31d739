#pragma once

#include "platform/Options.h"
#include "platform/net/Network.h"

namespace rummy::platform {

/// The device's network, with the port map and the further trusted authority of the options.
std::unique_ptr<Network> makeSystemNetwork(const Options& options);

} // namespace rummy::platform
