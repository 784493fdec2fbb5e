/*
 * Plays a basic battle for 200 frames and prints the camera and all entries of the last frame to
 * standard output; it has no expectations of its own, so the result is the text to read.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "engine/Engine.h"
#include "tests/support/GameTest.h"
namespace {
class Dump : public GameTest {};
TEST_F(Dump, Frame) {
    sd->mysaveData.lsHandCardCfg = {1, 2, 3};
    sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Nobody, GameData::HeroType::Nobody};
    sd->sceneNum = 1; sd->roundNum = 2; sd->roundMod = GameData::RoundMod::basic;
    sd->reInitGameData(1, 2, GameData::RoundMod::basic);
    loadScene("Battle2");
    stepFrames(200);
    const auto& f = lastFrame();
    std::printf("camera %g,%g size %g\n", f.camera.position.x, f.camera.position.y, f.camera.orthographicSize);
    for (const auto& r : f.world) std::printf("W %s | %s | %.2f,%.2f %.2fx%.2f z%.1f c%.2f,%.2f,%.2f,%.2f\n", r.objectName.c_str(), r.sprite.c_str(), r.center.x, r.center.y, r.size.x, r.size.y, r.z, r.color.r, r.color.g, r.color.b, r.color.a);
    for (const auto& r : f.interface) std::printf("I %s | %s | %s | %.0f,%.0f %.0fx%.0f\n", r.objectName.c_str(), r.sprite.c_str(), r.text.c_str(), r.center.x, r.center.y, r.size.x, r.size.y);
}
}
