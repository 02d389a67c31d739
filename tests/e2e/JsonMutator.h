#pragma once

#include "core/Json.h"
#include "e2e/Chance.h"

namespace rummy::test {

/// Damages a value in one to three places, and leaves it well-formed JSON.
core::Json mutated(core::Json value, Chance& chance);

} // namespace rummy::test
