#pragma once
// The listener list of interface events (a button's click, a slider's change):
// an Event with the listener-style names the interface code uses.
#include <cstddef>
#include <utility>

#include "engine/Event.h"

namespace engine {

template <class... Args>
class Listeners : public Event<Args...> {
public:
    using Fn = typename Event<Args...>::Handler;

    // Returns an id for removeListener.
    int addListener(Fn fn) { return this->subscribe(std::move(fn)); }
    void removeListener(int id) { this->unsubscribe(id); }
    void removeAllListeners() { this->clear(); }
    std::size_t listenerCount() const { return this->size(); }
};

}  // namespace engine
