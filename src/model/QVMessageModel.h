#pragma once

#include "model/session/RummyMessageVO.h"

namespace rummy::model {

/// The one holder of the session's records: the lobby message handler writes them, and everybody reads them.
struct QVMessageModel {
    static QVMessageModel& getInstance();

    RummyMessageVO rummyMessageVO;
};

} // namespace rummy::model
