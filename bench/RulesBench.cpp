/*
 * Times the card rules on one fixed hand: sorting it in two ways, and scoring it as five groups.
 */
#include "rules/SortCards.h"
#include "rules/ValidateMeldGroups.h"

#include <benchmark/benchmark.h>

namespace rummy::rules {
namespace {

constexpr auto FOURTEEN_CARDS = "h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,sa&h3,d7";

void sortHand(benchmark::State& state, decltype(&SortCards::getSequence) sort) {
    // The text is parsed before the timed loop, so that only the sort is measured, and `hand` is
    // const, so every pass starts from the same order.
    const auto hand = flatten(fromHandText(FOURTEEN_CARDS));
    for (auto _ : state)
        benchmark::DoNotOptimize(sort(hand, "c7"));
}
BENCHMARK_CAPTURE(sortHand, runsFirst, SortCards::getSequence);
BENCHMARK_CAPTURE(sortHand, setsFirst, SortCards::getTripplet);

void scoreHand(benchmark::State& state) {
    const auto groups = fromHandText(FOURTEEN_CARDS);
    const CardGroup wild{"c7", "d7", "h7", "s7"};
    ValidateMeldGroups validator;
    for (auto _ : state)
        benchmark::DoNotOptimize(validator.inititiateMeldValidation(groups, wild));
}
BENCHMARK(scoreHand);

} // namespace
} // namespace rummy::rules
