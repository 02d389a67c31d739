#pragma once

#include "table/TableComp.h"

namespace rummy::table {

/// A player's picture on a light square: one for the bottom seat, another for all the rest.
class AvatarUser : public TableComp {
public:
    AvatarUser(int viewNumber, double bgSize, double iconSize);
};

} // namespace rummy::table
