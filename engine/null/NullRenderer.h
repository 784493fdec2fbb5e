#pragma once
// Draws nothing; keeps a copy of the last presented frame for tests. A run that
// reads no frames turns that off, and then no draw list is built.
#include <cstdint>

#include "engine/Backend.h"

namespace engine::null {

class NullRenderer : public Renderer {
public:
    void present(const DrawList& frame) override;
    bool wantsFrames() const override { return keepFrames_; }
    void setKeepFrames(bool on) { keepFrames_ = on; }

    const DrawList& lastFrame() const { return last_; }
    std::uint64_t framesPresented() const { return frames_; }

private:
    DrawList last_;
    std::uint64_t frames_ = 0;
    bool keepFrames_ = true;
};

}  // namespace engine::null
