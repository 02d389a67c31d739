#pragma once

#include "table/TableComp.h"

namespace rummy::table {

/// The marker at the dealer's seat.
class DealerIcon : public TableComp {
public:
    /// At a client seat; any other number hides it.
    void showDealerIcon(int seatNo = -1);

private:
    void createView() override;
};

} // namespace rummy::table
