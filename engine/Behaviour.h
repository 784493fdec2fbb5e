#pragma once
// A component that the engine calls every frame.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Delayed steps owned by this behaviour. They stop when the object is
    // destroyed or deactivated. The body runs at once up to its first wait.
    RoutineHandle startRoutine(Routine r);
    RoutineHandle startRoutine(std::string name, Routine r);
    void stopRoutine(std::string_view name);
    void stopRoutine(const RoutineHandle& h);
    void stopAllRoutines();

protected:
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    bool isEnabledSelf() const override { return enabled_; }

private:
    friend class Engine;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    long long createdFrame_ = 0;
};

}  // namespace engine
