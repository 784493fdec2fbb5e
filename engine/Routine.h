#pragma once
// Delayed steps as C++20 coroutines:
//
//   engine::Routine Boom::explode() {
//       co_await engine::wait::seconds(0.4f);   // scaled time; 0 = next frame
//       ...
//   }
//   startRoutine("explode", explode());
//
// A routine belongs to a behaviour and stops when the object is destroyed or
// deactivated. Its body runs at once up to the first wait; a routine started
// while routines are being stepped is first stepped on the next frame.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;
struct RoutineState;

enum class WaitKind : unsigned char { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, Child };

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::exception_ptr error;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child; the parent goes on as soon as it
    // has finished (at once when the child ends without waiting).
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_{};
};

// One running routine, shared between the scheduler and handles.
struct RoutineState {
    Routine::Handle handle{};
    std::string name;
    const void* owner = nullptr;   // the Behaviour
    std::weak_ptr<void> ownerLife;  // expires with the behaviour
    WaitKind wait = WaitKind::None;
    double remaining = 0;           // seconds left for timed waits
    long long waitFrame = 0;        // frame in which the wait began
    std::function<bool()> until;
    std::shared_ptr<RoutineState> child;
    std::weak_ptr<RoutineState> parent;  // set for a routine awaited by another
    bool finished = false;
    RoutineScheduler* sched = nullptr;
    bool running = false;           // inside resume(): destroyed when it returns
    long long tickFrame = -1;       // last frame a timed wait was advanced
    ~RoutineState();
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool running() const { auto s = s_.lock(); return s && !s->finished; }
    std::shared_ptr<RoutineState> state() const { return s_.lock(); }
private:
    std::weak_ptr<RoutineState> s_;
};

// Awaitables.
namespace wait {
struct Awaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
inline Awaiter nextFrame() { return {WaitKind::NextFrame}; }
inline Awaiter seconds(double s) { return {WaitKind::ScaledSeconds, s}; }
inline Awaiter realSeconds(double s) { return {WaitKind::RealSeconds, s}; }
inline Awaiter endOfFrame() { return {WaitKind::EndOfFrame}; }
inline Awaiter until(std::function<bool()> cond) { return {WaitKind::Until, 0, std::move(cond)}; }
// Anything with done(): web requests, background scene loads.
template <class T> Awaiter forDone(std::shared_ptr<T> op) {
    return until([op] { return op->done(); });
}
}  // namespace wait

class RoutineScheduler {
public:
    RoutineScheduler(const long long& frame, const double& scaledDt, const double& realDt)
        : frame_(frame), scaledDt_(scaledDt), realDt_(realDt) {}
    ~RoutineScheduler();

    RoutineHandle start(const void* owner, std::weak_ptr<void> ownerLife, std::string name, Routine r);
    void stop(const RoutineHandle& h);
    void stopByName(const void* owner, std::string_view name);
    void stopAllOf(const void* owner);
    // Resumes every routine whose wait is over (all kinds but end of frame).
    void step();
    // Resumes routines waiting for the end of the frame.
    void stepEndOfFrame();
    std::size_t count() const { return states_.size(); }

private:
    // One resume pass over the routines: those waiting for the end of the
    // frame, or all the others whose wait is over.
    void pass(bool endOfFrame);
    bool ready(RoutineState& s) const;
    void resume(const std::shared_ptr<RoutineState>& s);
    // False when the child finished at once (the parent then does not suspend).
    bool startChild(const std::shared_ptr<RoutineState>& parent, Routine::Handle child);
    void finish(RoutineState& s);
    void prune();
    friend class Routine;
    friend struct wait::Awaiter;

    const long long& frame_;
    const double& scaledDt_;
    const double& realDt_;
    std::vector<std::shared_ptr<RoutineState>> states_;
    bool stepping_ = false;
};

}  // namespace engine
