#pragma once
// A window that is not there: a fixed size, and input events a test pushes in.
#include <vector>

#include "engine/Backend.h"

namespace engine::null {

class NullWindow : public Window {
public:
    NullWindow(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    Rect safeArea() const override;
    void poll(std::vector<InputEvent>& out) override;

    // Delivered by the next poll, in order.
    void pushEvent(InputEvent ev);
    // Changes the size at once and reports a Resize event on the next poll.
    void resize(int width, int height);
    // Empty rectangle (width 0) = the whole window.
    void setSafeArea(Rect area) { safeArea_ = area; }
    std::size_t pendingEvents() const { return pending_.size(); }

private:
    int width_;
    int height_;
    Rect safeArea_{};
    std::vector<InputEvent> pending_;
};

}  // namespace engine::null
