#pragma once
// Draws nothing; keeps a copy of the last presented frame for tests.
#include <cstdint>

#include "engine/Backend.h"

namespace engine::null {

class NullRenderer : public Renderer {
public:
    void present(const DrawList& frame) override;

    const DrawList& lastFrame() const { return last_; }
    std::uint64_t framesPresented() const { return frames_; }

private:
    DrawList last_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine::null
