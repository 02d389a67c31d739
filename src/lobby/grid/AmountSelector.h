#pragma once

#include "model/events/Requests.h"
#include "ui/QVSprite.h"

namespace rummy::lobby {

/// A wheel of amounts. Raises `GameUIEvent::AMOUNT_SELECTOR` when a row is tapped, or the wheel stops on
/// another.
class AmountSelector : public ui::QVSprite {
public:
    static constexpr double HEIGHT = 168;

    AmountSelector(double width, std::string betIconType, std::vector<model::AmountChoice> amounts,
                   std::size_t selectedIndex);

private:
    void choose(std::size_t index);

    std::vector<model::AmountChoice> _amounts;
};

} // namespace rummy::lobby
