// Waves: reading a wave from the wave table, scheduling its groups, creating
// each group and placing it in a formation.
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/SpawnManager.h"
#include "core/ColumnsRound.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

using GuaiType = GameData::GuaiType;

void SpawnManager::startGuaiUp() {
    initGuaiList(singData->sceneNum, singData->roundNum, singData->nowWave);
    GuaiMaker();
}

void SpawnManager::testAddGuai(int scene, int round, int wave) {
    initGuaiList(scene, round, wave);
    GuaiMaker();
}

void SpawnManager::ne1Start() { startGuaiUp(); }

void SpawnManager::initGuaiList(int sceneNum, int roundNum, int waveNum) {
    guaiCfgLs.clear();
    const int id = sceneNum * 100000 + roundNum * 100 + waveNum;
    const auto kinds = CommonSet::GetStrArray(singData->getRdCfgData(id, GameData::zd_rd_guaiTypes));
    const auto nums = CommonSet::GetStrArray(singData->getRdCfgData(id, GameData::zd_rd_guaiNums));
    const auto delays = CommonSet::GetStrArray(singData->getRdCfgData(id, GameData::zd_rd_delay));
    const int zhen = CommonSet::strToInt(singData->getRdCfgData(id, GameData::zd_rd_zhenType));
    if (nums.size() < kinds.size() || delays.size() < kinds.size())
        throw std::runtime_error("roundCfg row " + std::to_string(id) + ": " + std::to_string(kinds.size()) +
                                 " monsters but " + std::to_string(nums.size()) + " amounts and " +
                                 std::to_string(delays.size()) + " delays");
    std::vector<GuaiCfgBean> wave;
    wave.reserve(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        GuaiCfgBean b;
        b.gtInt = CommonSet::strToInt(kinds[i]);
        b.guaiNum = CommonSet::strToInt(nums[i]);
        b.delay = static_cast<float>(CommonSet::strToInt(delays[i]));
        b.zhenType = zhen;
        wave.push_back(b);
    }
    guaiCfgLs = std::move(wave);
}

void SpawnManager::GuaiMaker() {
    if (guaiCfgLs.empty()) return;
    float t = 0;
    int n = 0;
    for (const GuaiCfgBean& b : guaiCfgLs) {
        t += b.delay;
        startRoutine(createEnyms(b.gtInt, b.guaiNum, b.zhenType, t));
        n += b.guaiNum;
    }
    singData->guaiNumWave = singData->guaiNumWave + n - singData->guaiDieNumWave;
    singData->guaiDieNumWave = 0;
}

void SpawnManager::GuaiMkLie() { GuaiMaker(); }

engine::Routine SpawnManager::createEnyms() { co_await engine::wait::seconds(1); }

const engine::Prefab* SpawnManager::waveTemplate(GuaiType kind, char& born, bool& formation) const {
    born = 'A';
    formation = true;
    switch (kind) {
        case GuaiType::SlameHg: return &slHuang;
        case GuaiType::SlameHg_xiao: return &slHuang_xiao;
        case GuaiType::SlameHg_big: return &slHuang_big;
        case GuaiType::SlameHg_sup: return &slHuang_sup;
        case GuaiType::SlameLv: return &slmLv;
        case GuaiType::SlameLv_xiao: return &slmLvxiao;
        case GuaiType::SlameLv_big: return &slmLvbig;
        case GuaiType::SlameRed: return &slmRed;
        case GuaiType::SlameRed_xiao: return &slmRedxiao;
        case GuaiType::SlameRed_big: return &slmRedbig;
        case GuaiType::SlameRed_sup: return &slmRedsup;
        case GuaiType::zhizhu_xiao: return &spider;
        case GuaiType::Bianfu: return &bianfu;
        case GuaiType::BianfuBig: return &bianfuBig;
        case GuaiType::BianfuTou: born = 'B'; formation = false; return &bianfuTou;
        case GuaiType::BianfuTu: return &bianfuTu;
        case GuaiType::FengMo: return &fengmo;
        case GuaiType::Danmu: return &danmu;
        case GuaiType::DanmuTou: return &danmuTou;
        case GuaiType::FengJuRen: return &FengJuRen;
        case GuaiType::FengJuRen_dun: return &fengjrDun;
        case GuaiType::Huoqiu: return &huoqiu;
        case GuaiType::HuoqiuJu: return &huoqiuJu;
        case GuaiType::HuoqiuHei: return &huoqiuHei;
        case GuaiType::RedChao: born = 'D'; formation = false; return &redChao;
        case GuaiType::Zuandi: return &zuandi;
        case GuaiType::ZuandiLaser: return &zuandiLser;
        case GuaiType::ZuandiGai: return &zuandiGai;
        case GuaiType::Sishen: born = 'D'; return &sishen;
        case GuaiType::SishenGu: born = 'C'; return &sishenGu;
        case GuaiType::HuomoGong: return &huomoGong;
        case GuaiType::HuomoFire: return &huomoFire;
        case GuaiType::HuomoXue: return &huomoXue;
        case GuaiType::BossFenmo: born = 'B'; formation = false; return &bossFeng;
        case GuaiType::BossZuandi: born = 'B'; formation = false; return &bossZuan;
        default: return nullptr;
    }
}

namespace {

// Object names of the wave kinds (console logs only).
const char* guaiName(GuaiType kind) {
    switch (kind) {
        case GuaiType::SlameHg: return "slHuang";
        case GuaiType::SlameHg_xiao: return "slHuang_xiao";
        case GuaiType::SlameHg_big: return "slHuang_big";
        case GuaiType::SlameHg_sup: return "slHuang_sup";
        case GuaiType::SlameLv: return "slmLv";
        case GuaiType::SlameLv_xiao: return "slmLvxiao";
        case GuaiType::SlameLv_big: return "slmLvbig";
        case GuaiType::SlameRed: return "slmRed";
        case GuaiType::SlameRed_xiao: return "slmRedxiao";
        case GuaiType::SlameRed_big: return "slmRedbig";
        case GuaiType::SlameRed_sup: return "slmRedsup";
        case GuaiType::zhizhu_xiao: return "spider";
        case GuaiType::Bianfu: return "bianfu";
        case GuaiType::BianfuBig: return "bianfuBig";
        case GuaiType::BianfuTou: return "bianfuTou";
        case GuaiType::BianfuTu: return "bianfuTu";
        case GuaiType::FengMo: return "fengmo";
        case GuaiType::Danmu: return "danmu";
        case GuaiType::DanmuTou: return "danmuTou";
        case GuaiType::FengJuRen: return "FengJuRen";
        case GuaiType::FengJuRen_dun: return "fengjrDun";
        case GuaiType::Huoqiu: return "huoqiu";
        case GuaiType::HuoqiuJu: return "huoqiuJu";
        case GuaiType::HuoqiuHei: return "huoqiuHei";
        case GuaiType::RedChao: return "redChao";
        case GuaiType::Zuandi: return "zuandi";
        case GuaiType::ZuandiLaser: return "zuandiLser";
        case GuaiType::ZuandiGai: return "zuandiGai";
        case GuaiType::Sishen: return "sishen";
        case GuaiType::SishenGu: return "sishenGu";
        case GuaiType::HuomoGong: return "huomoGong";
        case GuaiType::HuomoFire: return "huomoFire";
        case GuaiType::HuomoXue: return "huomoXue";
        case GuaiType::BossFenmo: return "bossFeng";
        case GuaiType::BossZuandi: return "BossZuandi";
        default: return "guai";
    }
}

}  // namespace

engine::Routine SpawnManager::createEnyms(int gtInt, int gNum, int zhen, float delay) {
    co_await engine::wait::seconds(delay);
    const GuaiType kind = CommonSet::getGtByInt(gtInt);
    tempList.clear();
    char born = 'A';
    bool formation = true;
    const engine::Prefab* tmpl = waveTemplate(kind, born, formation);
    if (!tmpl || gNum < 1) co_return;
    for (int i = 0; i < gNum; ++i) {
        engine::Vec3 p;
        switch (born) {
            case 'B': p = getRandomBornMid(); break;
            case 'C': p = getRandomBornFar(); break;
            case 'D': p = getRandomBornFarFar(); break;
            default: p = getRandomBornPos2(); break;
        }
        engine::GameObject* go = makeGuai(*tmpl, guaiName(kind), p, kind);
        if (formation) tempList.emplace_back(go);
    }
    if (formation) setPosByZhen(zhen);
}

engine::GameObject* SpawnManager::makeGuai(const engine::Prefab& tmpl, const std::string& name, engine::Vec3 pos,
                                           GuaiType kind) {
    engine::GameObject* go = engine().templates().instantiate(tmpl, pos);
    go->setName(name);
    setUpGuai(go, kind);
    guaiStru.setValue(go, static_cast<int>(kind));
    guaiStructList.push_back(guaiStru);
    return go;
}

// ---- Birth points ----

engine::Vec3 SpawnManager::getRandomBornPos2() {
    const int b = singData->bornGuai;
    const float x = static_cast<float>(CommonSet::getRandInt(b - 10, b + 10)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-25, 35)) * 0.1f;
    return {x, y, 0};
}

engine::Vec3 SpawnManager::getRandomBornMid() {
    const int b = singData->bornGuai;
    const float x = static_cast<float>(CommonSet::getRandInt(b - 10, b + 10)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-12, 12)) * 0.1f;
    return {x, y, 0};
}

engine::Vec3 SpawnManager::getRandomBornFar() {
    const float x = static_cast<float>(CommonSet::getRandInt(200, 220)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-25, 35)) * 0.1f;
    return {x, y, 0};
}

engine::Vec3 SpawnManager::getRandomBornFarFar() {
    const float x = static_cast<float>(CommonSet::getRandInt(460, 480)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-25, 35)) * 0.1f;
    return {x, y, 0};
}

// ---- Formation ----

void SpawnManager::shuffle(std::vector<engine::Vec3>& list) {
    const int m = static_cast<int>(list.size());
    for (int i = 0; i < m; ++i) std::swap(list[static_cast<std::size_t>(i)],
                                          list[static_cast<std::size_t>(CommonSet::getRandInt(0, m))]);
}

void SpawnManager::setPosByZhen(int /*zhen*/) {
    const int n = static_cast<int>(tempList.size());
    if (n == 0) return;
    const FatRect& r = singData->bornRect;
    const float s = (r.y2 - r.y1) * 0.1f;
    const int row = CommonSet::getRandInt(0, 3);
    const float cy = (r.y1 + r.y2) / 2 + s * static_cast<float>(row) * 0.3f;
    const float cz = cy * 0.12f + 0.1f;
    const float x = r.x1;

    float f = 1;
    int m = n;
    if (n == 1) { f = 2.2f; m = 3; }
    else if (n <= 3) { f = 1.9f; m = 5; }
    else if (n <= 5) f = 1.4f;
    else if (n == 6) f = 1.2f;
    else if (n <= 8) f = 1.1f;

    std::vector<engine::Vec3> slots;
    slots.reserve(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const int k = i % 2 == 0 ? i : -(i + 1);
        slots.push_back({x, cy + s * static_cast<float>(k) * 0.5f * f, cz});
    }
    if (n == 1) {
        if (engine::GameObject* go = tempList[0].get())
            go->transform()->setPosition(slots[static_cast<std::size_t>(CommonSet::getRandInt(0, 3))]);
    } else {
        shuffle(slots);
        for (int i = 0; i < n; ++i)
            if (engine::GameObject* go = tempList[static_cast<std::size_t>(i)].get())
                go->transform()->setPosition(slots[static_cast<std::size_t>(i)]);
    }
    tempList.clear();
}

// ---- Helpers without a caller ----

void SpawnManager::CreateSlots(const engine::Prefab& tmpl, int n, float x, float y, float z) {
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine().templates().instantiate(tmpl, {x, y, z});
        go->setName(go->name() + std::to_string(i));
        go->setLayer(8);
        guaiStru.setValue(go, static_cast<int>(GuaiType::Renma_a));
        guaiStructList.push_back(guaiStru);
    }
}

float SpawnManager::distanOfTwoPos(engine::Vec3 a, engine::Vec3 b) const {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
