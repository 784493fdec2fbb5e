#pragma once
// A multicast event: handlers subscribe, invoke calls them in subscription order.
//
//   engine::Event<const AttackEventArgs&> onDamaged;
//   int id = onDamaged.subscribe([](const AttackEventArgs& a) { ... });
//   onDamaged.invoke(args);
//   onDamaged.unsubscribe(id);
//
// Handlers may subscribe and unsubscribe while the event is invoked: a handler
// added during an invoke is first called by the next invoke, a handler removed
// during an invoke is not called any more (not even later in that invoke).
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would copy its subscribers: not wanted for a field.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Returns the id for unsubscribe (never 0). An empty handler is ignored (0).
    int subscribe(Handler fn) {
        if (!fn) return 0;
        const int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
        return id;
    }
    // True when the id was subscribed.
    bool unsubscribe(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->live = false;
                entries_.erase(it);
                return true;
            }
        return false;
    }
    int operator+=(Handler fn) { return subscribe(std::move(fn)); }
    bool operator-=(int id) { return unsubscribe(id); }

    void invoke(Args... args) const {
        if (entries_.empty()) return;
        // The list as it stood when the invoke began; entries keep their live flag.
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live) e->fn(args...);
    }
    void operator()(Args... args) const { invoke(std::forward<Args>(args)...); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }

private:
    struct Entry {
        int id;
        Handler fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
