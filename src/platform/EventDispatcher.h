#pragma once

#include "platform/Object.h"

namespace rummy::platform {

/// An object that raises events. Delivery is synchronous, re-entrant and in order of registration; a bubbling
/// event then climbs to the root. A listener added during a delivery waits for the next one.
class EventDispatcher : public Object {
public:
    ~EventDispatcher() override;

    template <class Payload>
    void dispatch(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        send(event, &payload);
    }

    void dispatch(const Event<>& event) { send(event, nullptr); }

    bool hasListener(const EventType& event) const;

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    friend class Object;
    struct Subscription;

    std::shared_ptr<Task> addListener(const EventType& event,
                                      std::function<void(const void*, const EventRoute&)> listener);
    void send(const EventType& event, const void* payload);
    void deliver(const EventType& event, const void* payload, EventDispatcher& target);

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

} // namespace rummy::platform
