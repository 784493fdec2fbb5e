/*
 * Holds a size and a queue of input events: pushEvent and resize fill the queue, and poll empties
 * it.
 */
#include "engine/null/NullWindow.h"

#include <algorithm>
#include <utility>

namespace engine::null {

NullWindow::NullWindow(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

Rect NullWindow::safeArea() const {
    if (safeArea_.width <= 0 || safeArea_.height <= 0) return {0, 0, float(width_), float(height_)};
    return safeArea_;
}

void NullWindow::poll(std::vector<InputEvent>& out) {
    // Events already in out stay ahead of the ones appended here.
    for (auto& ev : pending_) out.push_back(std::move(ev));
    pending_.clear();
}

void NullWindow::pushEvent(InputEvent ev) { pending_.push_back(std::move(ev)); }

void NullWindow::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    InputEvent ev;
    ev.type = InputEvent::Type::Resize;
    // The event carries the clamped size: resize(0, 500) reports 1 by 500.
    ev.width = width_;
    ev.height = height_;
    pending_.push_back(std::move(ev));
}

}  // namespace engine::null
