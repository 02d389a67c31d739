/*
 * Keeps the listeners of one object as tasks and calls those whose key matches a sent event. The
 * list here holds each subscription strongly, and the listening side ends a task to leave it.
 * Sending opens an event scope, settles the stops, and delivers at each from a copied list, so
 * that listeners may add, end or let go of things while they are called.
 */
#include "platform/EventDispatcher.h"

#include "platform/EventScope.h"

#include <algorithm>

namespace rummy::platform {

struct EventDispatcher::Subscription : Task {
    EventDispatcher* source = nullptr;
    std::uint64_t key = 0;
    std::function<void(const void*, const EventRoute&)> listener;

    void onEnd() override {
        // The caller has to hold its own reference, because erasing may drop the last one in the
        // list.
        std::erase_if(source->_subscriptions, [this](const auto& known) { return known.get() == this; });
    }
};

EventDispatcher::~EventDispatcher() {
    // The list is emptied first, so that each onEnd finds nothing to erase and cannot disturb the
    // loop.
    for (const auto& subscription : std::exchange(_subscriptions, {}))
        subscription->end();
}

bool EventDispatcher::hasListener(const EventType& event) const {
    return std::ranges::any_of(_subscriptions, [&](const auto& known) { return known->key == event.key; });
}

std::shared_ptr<Task>
EventDispatcher::addListener(const EventType& event,
                             std::function<void(const void*, const EventRoute&)> listener) {
    auto subscription = std::make_shared<Subscription>();
    subscription->source = this;
    subscription->key = event.key;
    subscription->listener = std::move(listener);
    _subscriptions.push_back(subscription);
    return subscription;
}

void EventDispatcher::send(const EventType& event, const void* payload) {
    const EventScope scope;
    if (event.bubbles == Bubbles::No)
        return deliver(event, payload, *this);

    // The way up is fixed first, because a listener may take the sender out of the tree.
    std::vector<Ref<EventDispatcher>> way;
    for (EventDispatcher* stop = this; stop; stop = stop->eventParent())
        way.emplace_back(stop);
    // A stop that has ended meanwhile reads as null and is passed over.
    for (const auto& stop : way)
        if (stop)
            stop->deliver(event, payload, *this);
}

void EventDispatcher::deliver(const EventType& event, const void* payload, EventDispatcher& target) {
    std::vector<std::shared_ptr<Subscription>> listeners;
    for (const auto& subscription : _subscriptions)
        if (subscription->key == event.key)
            listeners.push_back(subscription);

    const Ref<EventDispatcher> self(this);
    const EventRoute route{target, *this};
    // An earlier listener may have ended this object or a later subscription, so both are asked
    // again before each call.
    for (const auto& subscription : listeners)
        if (self && subscription->isActive())
            runEvent(event.name, [&] { subscription->listener(payload, route); });
}

} // namespace rummy::platform
