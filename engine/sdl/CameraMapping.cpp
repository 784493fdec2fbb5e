/*
 * Scales a camera's fractional viewport to window pixels and maps world points around its centre.
 */
#include "engine/sdl/CameraMapping.h"

namespace engine::sdl {

CameraMapping::CameraMapping(const CameraView& camera, int screenWidth, int screenHeight)
    : viewport_{camera.viewport.x * float(screenWidth), camera.viewport.y * float(screenHeight),
                camera.viewport.width * float(screenWidth), camera.viewport.height * float(screenHeight)},
      cameraPos_(camera.position) {
    // orthographicSize is half the visible height: a 720-pixel-high viewport at size 5 gives 72
    // pixels per unit. A zero size or area leaves ppu_ at 0.
    if (camera.orthographicSize > 0 && viewport_.height > 0 && viewport_.width > 0)
        ppu_ = viewport_.height / (2.0f * camera.orthographicSize);
}

Vec2 CameraMapping::worldToScreen(Vec2 world) const {
    return {viewport_.x + viewport_.width * 0.5f + (world.x - cameraPos_.x) * ppu_,
            viewport_.y + viewport_.height * 0.5f + (world.y - cameraPos_.y) * ppu_};
}

}  // namespace engine::sdl
