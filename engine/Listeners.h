#pragma once
// A list of callbacks for interface events (a button's click, a slider's change).
// Listeners added or removed while the list is invoked take effect from the next call.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Fn fn) {
        const int id = nextId_++;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    void removeListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { entries_.clear(); }
    std::size_t listenerCount() const { return entries_.size(); }

    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
