/*
 * Stores each presented frame over the previous one and counts it.
 */
#include "engine/null/NullRenderer.h"

namespace engine::null {

void NullRenderer::present(const DrawList& frame) {
    last_ = frame;
    ++frames_;
}

}  // namespace engine::null
