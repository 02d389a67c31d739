#pragma once

#include <string>

namespace rummy::model {

/// One co-player on the report-a-player form.
struct ReportPlayerVO {
    std::string playerID;
    std::string accountID;
    /// The client never learns it, but the report has a place for it.
    std::string payerIP;
    bool playerSelected = false;
    bool isAlreadyReported = false;
};

} // namespace rummy::model
