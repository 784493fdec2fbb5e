/*
 * Connects reward types to the code that pays them and creates small effects for the lobby.
 * Handlers sit in one process-wide map, while the screens they act on are references of each
 * component, so dobyReward needs both a registered handler and a screen object before anything
 * runs.
 */
#include "core/UiTools.h"

#include <map>

#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace {

// A function-local static is built on first use, so a handler can be registered even during static
// initialisation.
std::map<int, UiTools::RewardHandler>& handlers() {
    static std::map<int, UiTools::RewardHandler> h;
    return h;
}

}  // namespace

// An empty handler removes the entry instead of being stored, so dobyReward can call what it finds
// without testing it.
void UiTools::setRewardHandler(int type, RewardHandler handler) {
    if (handler) handlers()[type] = std::move(handler);
    else handlers().erase(type);
}

void UiTools::clearRewardHandler(int type) { handlers().erase(type); }

bool UiTools::hasRewardHandler(int type) { return handlers().contains(type); }

engine::GameObject* UiTools::rewardOwner(int type) const {
    switch (type) {
        case 1: return wcf.get();
        case 2:
        case 3:
        case 5:
        case 6: return shop.get();
        case 4: return xuyuan.get();
        case 7:
        case 9: return qian.get();
        case 8: return skup.get();
        case 10: return tiaozh.get();
        case 11: return uiset.get();
        case 12: return btnFresh.get();
        case 13: return kapai.get();
        default: return nullptr;
    }
}

// The save comes before the checks, so it happens even for a type out of range, and before the
// handler, so whatever the handler changes is not in it.
void UiTools::dobyReward(int type) {
    SingtonData::getInstance()->SaveMyData();
    if (type < 1 || type > 13) return;
    engine::GameObject* owner = rewardOwner(type);
    if (!owner) return;
    auto it = handlers().find(type);
    if (it == handlers().end()) return;
    // Copy: a handler may register handlers itself.
    RewardHandler h = it->second;
    h(*owner);
}

// Returns null for an unknown type or an unregistered template, so callers must check the result.
engine::GameObject* UiTools::getEffct(int type) {
    const engine::Prefab* p = nullptr;
    std::string name;
    switch (type) {
        case 1: p = &xian; name = "xian"; break;
        case 2: p = &upEff; name = "upEff"; break;
        // Types 2, 3 and 4 use different prefabs but share one object name, so the name does not
        // tell them apart.
        case 3: p = &upEff3; name = "upEff"; break;
        case 4: p = &upEff4; name = "upEff"; break;
        // The numbering is shifted: 30 is paoGold_6, while 31 to 35 are paoGold_1 to paoGold_5.
        case 30: p = &paoGold_6; name = "paoGold_6"; break;
        case 31: p = &paoGold_1; name = "paoGold_1"; break;
        case 32: p = &paoGold_2; name = "paoGold_2"; break;
        case 33: p = &paoGold_3; name = "paoGold_3"; break;
        case 34: p = &paoGold_4; name = "paoGold_4"; break;
        case 35: p = &paoGold_5; name = "paoGold_5"; break;
        default: return nullptr;
    }
    if (p->empty() || !engine().templates().has(p->name())) return nullptr;
    engine::GameObject* go = engine().templates().instantiate(*p, transform()->position());
    go->setName(name);
    return go;
}

// Counts from 1, so 1 writes to sho[0], and appends to the text already there.
void UiTools::showTst(int which, const std::string& msg) {
    if (which < 1 || which > int(sho.size())) return;
    if (engine::Text* t = sho[std::size_t(which - 1)].get()) t->setText(t->text() + msg);
}
