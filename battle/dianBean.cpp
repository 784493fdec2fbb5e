// Lightning strike: random victims in range, one shared record, a chain of
// bolt pieces of at most 2 units each.
#include "battle/dianBean.h"

#include <cmath>

#include "battle/SpawnManager.h"
#include "battle/dianlian.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTarget.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

// Carries out a whole strike inside doInit: the settings are stored, the managers found, and
// fireFrom then picks victims, damages them and spawns the bolt pieces. legToPieces cuts one leg
// of the chain at a time into the lsPosTem, lsDirTem and lsSclTem lists, which fireFrom appends to
// the full chain. The three chain lists run in parallel, so index i describes one piece in each.
// Afterwards update just counts down to removal.
int dianBean::maxDByLevel(int level) {
    static constexpr int kMax[6] = {3, 3, 4, 5, 5, 5};
    return level >= 0 && level <= 5 ? kMax[level] : 0;
}

void dianBean::doInit(float range, int level, engine::GameObject* muzzle, const AttackEventArgs& record) {
    // Copies the record, so setting the level on it leaves the caller's own object untouched; the
    // pointer overload writes into the shared one.
    doInit(range, level, muzzle, std::make_shared<AttackEventArgs>(record));
}

void dianBean::doInit(float range, int level, engine::GameObject* muzzle,
                      const std::shared_ptr<AttackEventArgs>& record) {
    args = record ? record : std::make_shared<AttackEventArgs>();
    args->sjskLv = level;
    shotDian = muzzle;
    gongRange = range;
    sklv = level;
    // Must come before fireFrom, which gives up when spm is empty.
    findManagers();
    lsDianTars.clear();
    lsTarSel.clear();
    lsSelPos.clear();
    maxD = maxDByLevel(level);
    fireFrom(muzzle ? muzzle->transform()->position() : transform()->position());
}

void dianBean::fireFrom(engine::Vec3 s) {
    lsDianPos.clear();
    lsDianDir.clear();
    lsDianScl.clear();
    lsDianTars.clear();
    lsTarSel.clear();
    lsSelPos.clear();

    auto* director = spm.get();
    if (!director) return;
    const engine::Vec3 me = transform()->position();
    for (const auto& g : director->guaiStructList) {
        auto* go = g.obj.get();
        // Range is measured from this object, not from the muzzle point s, and a monster exactly
        // at gongRange is out.
        if (GuaiTarget::canTarget(go) && CommonSet::GetDistance(go->transform()->position(), me) < gongRange)
            lsDianTars.emplace_back(go);
    }
    if (lsDianTars.empty()) return;

    if (static_cast<int>(lsDianTars.size()) > maxD) {
        CommonSet::shuffle(lsDianTars);
        CommonSet::shuffle(lsDianTars);
        // Taking the front of the shuffled list gives a random choice without repeats. With maxD 0
        // nobody is chosen.
        lsTarSel.assign(lsDianTars.begin(), lsDianTars.begin() + maxD);
    } else {
        lsTarSel = lsDianTars;
    }
    // The order here is the order the bolt visits the victims, so it is random even when all
    // candidates fit within maxD.
    CommonSet::shuffle(lsTarSel);

    for (const auto& t : lsTarSel) {
        auto* go = t.get();
        if (!go) continue;
        // The position is saved before the damage call, so the chain can be drawn even if the hit
        // removes the victim.
        lsSelPos.push_back(go->transform()->position());
        if (auto* gb = go->getComponent<GuaiBase>()) gb->beDamaged(gameObject(), *args);
    }

    const engine::Vec3 lift{0, 0.3f, 0};
    engine::Vec3 from = s;
    for (const engine::Vec3& p : lsSelPos) {
        const engine::Vec3 to = p + lift;
        legToPieces(from, to);
        lsDianPos.insert(lsDianPos.end(), lsPosTem.begin(), lsPosTem.end());
        lsDianDir.insert(lsDianDir.end(), lsDirTem.begin(), lsDirTem.end());
        lsDianScl.insert(lsDianScl.end(), lsSclTem.begin(), lsSclTem.end());
        // Each leg starts where the last one ended: muzzle to first victim, first to second, and
        // so on.
        from = to;
    }

    sound2(20);
    if (dianPre.empty()) return;
    for (std::size_t i = 0; i < lsDianPos.size(); ++i) {
        auto* piece = engine().templates().instantiate(dianPre, lsDianPos[i]);
        if (auto* d = piece->getComponent<dianlian>())
            d->doInit(lsDianPos[i].x, lsDianPos[i].y, lsDianPos[i].z, lsDianDir[i].x, lsDianDir[i].y, lsDianScl[i]);
    }
}

void dianBean::legToPieces(engine::Vec3 a, engine::Vec3 b) {
    lsPosTem.clear();
    lsDirTem.clear();
    lsSclTem.clear();
    const engine::Vec2 d = CommonSet::getDir(a, b);
    const float dist = CommonSet::GetDistance(a, b);
    const int n = static_cast<int>(std::floor(dist / 2));
    // The factor is relative to a piece 2 units long. A distance of 5 gives n = 2 and c = 5/6, so
    // three pieces of about 1.67 units start at 0, 1.67 and 3.33. A distance of 0 gives one piece
    // of factor 0.
    const float c = dist / (static_cast<float>(n + 1) * 2);
    for (int i = 0; i <= n; ++i) {
        const float along = c * 2 * static_cast<float>(i);
        lsPosTem.emplace_back(a.x + d.x * along, a.y + d.y * along, a.z);
        lsDirTem.push_back(d);
        lsSclTem.push_back(c);
    }
}

void dianBean::update() {
    lifeTm += engine().time().deltaTime();
    if (lifeTm > 2) engine().destroy(gameObject());
}
