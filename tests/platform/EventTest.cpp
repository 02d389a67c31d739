#include "support/PlatformTest.h"

namespace rummy::platform {
namespace {

using testing::ElementsAre;
using Events = test::PlatformTest;
using Timers = test::PlatformTest;

constexpr Event<int> NUMBER{"number"};
constexpr Event<> PING{"ping"};

TEST_F(Events, ListenersRunInOrderAndMayChangeTheListMeanwhile) {
    EventDispatcher source;
    std::vector<int> heard;
    Handle third;
    owner.listen(source, NUMBER, [&](int number) {
        heard.push_back(number);
        third.cancel();
        if (number == 1)
            owner.listen(source, NUMBER, [&](int again) { heard.push_back(again * 100); });
    });
    owner.listen(source, NUMBER, [&](int number) { heard.push_back(number * 10); });
    third = owner.listen(source, NUMBER, [&] { heard.push_back(-1); });

    source.dispatch(NUMBER, 1);
    source.dispatch(NUMBER, 2);

    EXPECT_THAT(heard, ElementsAre(1, 10, 2, 20, 200));
}

TEST_F(Events, AnObjectLetGoByItsOwnHandlerLivesUntilTheEventReturns) {
    const auto before = Object::liveCount();
    auto source = makeOwned<EventDispatcher>();
    const Ref<EventDispatcher> ref(*source);
    owner.listen(*source, PING, [&](const EventRoute& route) {
        source.reset();
        EXPECT_FALSE(ref);
        EXPECT_FALSE(route.target.isAlive());
    });
    owner.listen(*source, PING, [] { FAIL() << "heard from a source that has ended"; });

    ref->dispatch(PING);

    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(Events, AThrowingListenerIsReportedAndTheOthersStillHear) {
    std::string report;
    setFailureHandler([&](auto where, auto what) { report = std::string(where) + ": " + std::string(what); });
    EventDispatcher source;
    bool heard = false;
    owner.listen(source, PING, [] { throw std::runtime_error("bad"); });
    owner.listen(source, PING, [&] { heard = true; });

    source.dispatch(PING);

    EXPECT_EQ(report, "ping: bad");
    EXPECT_TRUE(heard);
}

TEST_F(Timers, RunAtTheirOwnTimesInOrder) {
    std::vector<std::string> calls;
    const auto note = [&](std::string_view what) {
        calls.push_back(fmt::format("{}@{}", what, clock.elapsed().count()));
    };
    owner.every(2s, [&] { note("every"); });
    owner.after(Seconds{NAN}, [&] { note("soon"); });
    owner.after(Seconds{1e300}, [&] { note("never"); });
    owner.repeat(
        1500ms, 2, [&](int step) { note(std::to_string(step)); }, [&] { note("done"); });
    EXPECT_TRUE(calls.empty());

    clock.advance(5s);

    EXPECT_THAT(calls, ElementsAre("soon@0", "1@1.5", "every@2", "2@3", "done@3", "every@4"));
}

TEST_F(Timers, EndWithTheirOwnerOrSlot) {
    auto object = makeOwned<Object>();
    object->after(2s, [] { FAIL(); });
    object->everyFrame([&] { object.reset(); });
    Slot slot;
    slot = owner.after(1s, [] { FAIL(); });
    slot = owner.repeat(
        1s, 1, [&](int) { slot.cancel(); }, [] { FAIL(); });

    clock.advance(10s);

    EXPECT_EQ(clock.pendingCount(), 0U);
}

} // namespace
} // namespace rummy::platform
