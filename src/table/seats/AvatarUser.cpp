/*
 * Centres the picture on its square plate: a plate of 60 with a picture of 50 leaves 5 on every
 * side.
 */
#include "table/seats/AvatarUser.h"

#include "ui/ThemeProps.h"

namespace rummy::table {

AvatarUser::AvatarUser(int viewNumber, double bgSize, double iconSize) {
    const double inset = (bgSize - iconSize) / 2;
    addPlate({0, 0, bgSize, bgSize}, ui::ThemeProps::LIGHT_GRAY_COLOR);
    addImage(viewNumber == 0 ? "avatar1" : "avatar2", {inset, inset}).setSize(iconSize, iconSize);
}

} // namespace rummy::table
