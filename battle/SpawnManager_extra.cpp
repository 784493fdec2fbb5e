// Monsters that appear in mid-battle: a dropped bat, split slimes, spiders
// and the giant that loses its shield.
#include "battle/SpawnManager.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

using GuaiType = GameData::GuaiType;

// Adds monsters while a battle is running. Each arrival goes through makeGuai, which enters it in
// the live list, and the additions also raise guaiNumWave, so that checkWaveEnd reckons with their
// deaths too. dunJuChange is the exception: it swaps one monster for another and leaves the count
// alone.
void SpawnManager::addBfShi(int kind, float x, float y, float z) {
    makeGuai(bianfuShi, "bianfuShi", {x, y, z}, static_cast<GuaiType>(kind));
    singData->guaiNumWave += 1;
}

// Any kind other than SlameHg_xiao gets the red template, while the new monsters are entered under
// the kind passed in.
void SpawnManager::addTwoSlm(int kind, float x, float y, float z) {
    const bool yellow = kind == static_cast<int>(GuaiType::SlameHg_xiao);
    const engine::Prefab& tmpl = yellow ? slHuang_xiao : slmRedxiao;
    const char* name = yellow ? "slHuang_xiao" : "slmRedxiao";
    const engine::Vec3 p{x, y, z};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* go = makeGuai(tmpl, name, p, static_cast<GuaiType>(kind));
        throwSlm(go, p, i == 1);
    }
    singData->guaiNumWave += 2;
}

void SpawnManager::zhaoSpider(float x, float y, float z) {
    const engine::Vec3 p{x, y, z};
    const float delays[] = {0, 0.1f, 0.2f, 0.3f, 0.4f};
    // Slot 1 comes twice, so the fifth spider appears at the same offset as the first, 0.4 seconds
    // later.
    const int slots[] = {1, 2, 3, 4, 1};
    for (int i = 0; i < 5; ++i) startRoutine(creatSpider(delays[i], slots[i], p));
}

void SpawnManager::BosszhaoSpider(float x, float y, float z) {
    const engine::Vec3 p{x, y, z};
    // Runs through slots 1 to 6; creatSpider has no case for 6, which takes the default offset of
    // {1, -1, -1}.
    for (int i = 0; i < 6; ++i) startRoutine(creatSpider(0.1f * static_cast<float>(i), i + 1, p));
}

engine::Routine SpawnManager::creatSpider(float delay, int slot, engine::Vec3 start) {
    co_await engine::wait::seconds(delay);
    engine::Vec3 d{1, -1, -1};
    switch (slot) {
        case 1: d = {0, -1, -1}; break;
        case 2: d = {-1, -1, -1}; break;
        case 3: d = {-1, 0, -1}; break;
        case 4: d = {1, 0, -1}; break;
        case 5: d = {-1, 1, -1}; break;
        default: break;
    }
    addSpider(start.x + d.x, start.y + d.y, start.z + d.z);
}

void SpawnManager::addSpider(float x, float y, float z) {
    makeGuai(spider, "spider", {x, y, z}, GuaiType::zhizhu_xiao);
    singData->guaiNumWave += 1;
}

void SpawnManager::dunJuChange(int guiaID, engine::Vec3 pos, double lfAll, double lfNow) {
    // Removed here and not through removeDeathGuai, which would count a kill and could end the
    // wave during the swap.
    std::erase_if(guaiStructList, [guiaID](const GuaiStruct& g) {
        const engine::GameObject* o = g.obj.get();
        return o && o->instanceId() == guiaID;
    });
    engine::GameObject* go = makeGuai(FengJuRen, "FengJuRen", pos, GuaiType::FengJuRen);
    setGuaiLife(go, lfAll, lfNow);
}
