/*
 * Damages a JSON value by editing randomly chosen places in it: members are removed, moved or
 * repeated, scalars are bent, and whole places are swapped for odd values. Each choice is drawn
 * from the given Chance, so the same seed and input give the same damage. The edits work on the
 * tree itself and not on its text, which keeps the result well formed.
 */
#include "e2e/JsonMutator.h"

#include "support/GameTest.h"

namespace rummy::test {
namespace {

using core::Json;

constexpr std::size_t LONG_LIST = 300;
constexpr std::size_t LONG_TEXT = 5000;

/// Values at the edges of their types, and words that mean something in some other place.
const Json& oddValues() {
    // Parsed once and then shared. A value listed twice, such as null, is drawn twice as often.
    static const Json VALUES = json(R"([
        null, null, true, false, 0, 1, 2, 5, 6, 7, 13, 14, 104, 0.5, -1, -2, -0.001, 1e-320, 1e9, 1e308, -1e308,
        2147483647, 2147483648, -2147483648, -2147483649, 4294967296, 9223372036854775807, -9223372036854775808,
        18446744073709551615, "", " ", "0", "-1", "1e999", "NaN", "Infinity", "null", "2147483647", "\u0000",
        "@1r xxx {} %s", "<b>\n\u202e\ud83c\udccf", "../..", "demo", "DEMO", "Waiting", "h2", "sk", "h", "x99", "back",
        "playing", "reserved", "dropped", "wrong_show", "melded", "out_of_round", "wait_for_players", "starting",
        "toss", "cut", "play", "show", "meld", "reshuffle", "score", "winner", "strikes", "101", "best_of_6", "open",
        "registration", "level", "level_gap", "finish", "winners", "finished", "need_rejoin", "Cash_INR",
        [], [null], [[]], [[], [[]]], [{}], [1, 2, 3], ["h2", "h2"], {}, {"": null}, {"0": {}}, {"-1": []},
        {"Chips": -1}, {"Cash_INR": 1e308}])");
    return VALUES;
}

/// Shallow places are the likelier, or a long list would hide its few siblings.
Json& somePlaceIn(Json& value, Chance& chance, std::size_t stopOneIn) {
    // The test for empty must come before the draw below, which would divide by zero. With 6 at
    // the root and 4 further down, the root is chosen 1 time in 6, and one of its members 5 in 24.
    if (!value.is_structured() || value.empty() || chance.oneIn(stopOneIn))
        return value;
    const auto index = static_cast<std::ptrdiff_t>(chance.below(value.size()));
    return somePlaceIn(*std::next(value.begin(), index), chance, 4);
}

void reshape(Json& container, Chance& chance) {
    const auto chosen =
        std::next(container.begin(), static_cast<std::ptrdiff_t>(chance.below(container.size())));
    // A copy, because the erase below ends the life of the original.
    const Json member = *chosen;
    // 0 and 1 remove the member, 2 moves it, and 3 keeps it and adds more.
    const std::size_t way = chance.below(4);
    if (way < 3)
        container.erase(chosen);
    if (way < 2)
        return;

    // The member comes back at the end and under another name, or many times over.
    const bool isSmall = core::writeJson(member).size() < 1000;
    // Only members under 1000 bytes are repeated 300 times, which keeps the growth below about 300
    // KB.
    for (std::size_t copies = way == 3 && isSmall && chance.oneIn(4) ? LONG_LIST : 1; copies > 0; --copies) {
        // In an object the copies get the keys "300" down to "2", and the last an odd value's
        // text, which may overwrite a member.
        if (container.is_array())
            container.push_back(member);
        else
            container[copies > 1 ? std::to_string(copies) : core::toText(chance.among(oddValues()))] = member;
    }
}

void distort(Json& scalar, Chance& chance) {
    if (scalar.is_number()) {
        const double number = scalar.get<double>();
        // 13 becomes -13, 14, 12, 130000000 or the text "13".
        scalar =
            chance.among(std::array<Json, 5>{-number, number + 1, number - 1, number * 1e7, scalar.dump()});
    } else {
        const std::string text = core::toText(scalar);
        scalar = chance.oneIn(4) ? text + std::string(LONG_TEXT, '9') : text + text;
    }
}

} // namespace

Json mutated(Json value, Chance& chance) {
    for (std::size_t edits = 1 + chance.below(3); edits > 0; --edits) {
        // Chosen anew for each edit, since an earlier one may have removed or replaced the place.
        Json& place = somePlaceIn(value, chance, 6);
        // Empty containers pass both this and the next branch, and are wrapped or replaced.
        if (place.is_structured() && !place.empty() && !chance.oneIn(4))
            reshape(place, chance);
        else if (place.is_primitive() && chance.oneIn(4))
            distort(place, chance);
        else if (chance.oneIn(10))
            place = Json::array({place});
        else
            place = chance.among(oddValues());
    }
    return value;
}

} // namespace rummy::test
