#pragma once
// Frame clocks. Scaled time stops at time scale 0; real time never does.
namespace engine {

class Time {
public:
    float deltaTime() const { return float(scaledDt_); }
    float unscaledDeltaTime() const { return float(realDt_); }
    float time() const { return float(scaledTime_); }
    float realtimeSinceStartup() const { return float(realTime_); }
    double timeExact() const { return scaledTime_; }
    double realtimeExact() const { return realTime_; }
    long long frameCount() const { return frame_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float fixedDeltaTime() const { return float(fixedDt_); }
    void setFixedDeltaTime(double s) { if (s > 0) fixedDt_ = s; }
    // Inside fixedUpdate, deltaTime() answers the fixed step.
    bool inFixedStep() const { return inFixed_; }

private:
    friend class Engine;
    double scaledDt_ = 0;
    double realDt_ = 0;
    double scaledTime_ = 0;
    double realTime_ = 0;
    double fixedDt_ = 0.02;
    double fixedAccum_ = 0;
    long long frame_ = 0;
    float timeScale_ = 1;
    bool inFixed_ = false;
};

}  // namespace engine
