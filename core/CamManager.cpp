/*
 * Looks up the view size for the saved screen class and applies it to the camera on the same
 * object, if there is one.
 */
#include "core/CamManager.h"

#include "core/GameEnums.h"
#include "core/SingtonData.h"
#include "engine/Camera.h"
#include "engine/Transform.h"

float CamManager::sizeFor(int scType) {
    using S = GameData::scType;
    switch (S(scType)) {
        case S::st_pad: return 8;
        case S::st_166: return 6.2f;
        case S::st_190:
        case S::st_205:
        case S::st_220:
        case S::st_180: return 5.4f;
        case S::st_230: return 5.1f;
    }
    // Reached by classes not listed above; start then keeps the camera's present size.
    return 0;
}

void CamManager::start() {
    sington = SingtonData::getInstance();
    engine::Camera* cam = getComponent<engine::Camera>();
    if (!cam) return;
    const float size = sizeFor(int(sington->scType));
    if (size > 0) cam->setOrthographicSize(size);
    // This class shares size 5.4 with three others but is also moved 1.5 units left.
    if (sington->scType == GameData::scType::st_180) {
        engine::Vec3 p = transform()->position();
        p.x -= 1.5f;
        transform()->setPosition(p);
    }
}
