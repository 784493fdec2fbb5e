#pragma once
// The lobby's red dots: menu badges, hero-list dots and obtainable marks, the
// hero page's tab, level-up and slot dots. Lives on the lobby object "hdMgr".
#include <vector>

#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SingtonData;

class HondMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    // Heroes in list order: index 0 to 9 of lsHeroHd and lsHeroGet.
    static const std::vector<GameData::HeroType>& heroOrder();

    std::vector<ObjRef> lsHeroHd;   // hero-list dots
    std::vector<ObjRef> lsHeroGet;  // obtainable marks of locked heroes

    // Hero page tab dots and their twins on the selected tab look.
    ObjRef herEqHd, herSkHd, herStHd;
    ObjRef herEqHds, herSkHds, herStHds;
    ObjRef herUpLkHd;                 // level-up button dot
    ObjRef herWqHd, herFjHd, herSpHd; // weapon, armour, accessory slot dots

    // Menu badges, types 1 to 10.
    ObjRef btnHerTan, btnZhuzTan, btnQifuTan, btnKapTan, btnShopTan;
    ObjRef btnJobsTan, btnQianTan, btnBujiTan, btnChengTan, btnTiaoTan;

    float timer = 0;
    bool ifBtnHerTan = false;
    SingtonData* sington = nullptr;

    // Shows or hides menu badge 1 to 10; any other type does nothing.
    void setBtnTan(int type, bool show);

    void upLanEqStat(int ht);
    void upLanSkStat(int ht);
    void upHerUpStat(int ht);
    void upHerStatEnd(int ht);
    void upAllLanEqStat();
    void upAllSkStat();
    void upAllHerUpSt();
    void upAllHerEnd();

    void setLogoHd(int ht);
    void setLogoAll();
    void setHerBtn();
    void upAllHerLogo();
    void upHerBtnTan();

    void setLanHd(int ht);
    void setLanEqHd(int ht);
    void setLanSkHd(int ht);
    void setUpHd(int ht);
    // Tab dots by type: 1 equipment pair, 2 skill pair, 3 relic pair, 4 level-up dot.
    void setHeroQian(int type, bool show);
    void upTiaoTan();

protected:
    void start() override;
    void update() override;

private:
    SingtonData* sd();
    // Index of a hero in list order, -1 for a kind outside the list.
    static int listIndex(int ht);
    static void show(const ObjRef& o, bool on);
};
