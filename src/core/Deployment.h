#pragma once

#include <string>

namespace rummy::core {

/// The operator's addresses that no skin's configuration names, from "deployment.xml" in the package.
struct Deployment {
    // Scheme and host, without a closing slash.
    std::string logHost;
    std::string assetServer;
    std::string geocoder;

    // Whole addresses.
    std::string reachabilitySite;
    std::string downloadLink;

    std::string logUploadUrl() const { return logHost + "/logs/log.php"; }
    std::string probeUrl() const { return logHost + "/logs/latency-test.png"; }

    /// Read at first use. What the file does not name is empty, and a request to it fails.
    static const Deployment& current();
};

} // namespace rummy::core
