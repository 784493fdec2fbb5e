#pragma once
// Safe references to engine objects: a Ref reads as empty once its target is gone.
#include <memory>

namespace engine {

// Shared by an object and every Ref to it; the object owns the only strong pointer.
struct LifeToken {};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
    Ref(T* p) { reset(p); }  // NOLINT: implicit, like a pointer
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {}  // NOLINT

    void reset(T* p = nullptr) {
        ptr_ = p;
        life_ = p ? p->lifeToken() : std::weak_ptr<LifeToken>{};
    }
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    Ref& operator=(T* p) { reset(p); return *this; }

private:
    template <class U> friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

}  // namespace engine
