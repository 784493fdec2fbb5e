// The card screen, laid out for 1280 x 720: the 19 cards on the left, the
// selected card's name, level, model and statistics on the right, its
// buttons below them, and the build, speed-up and video dialogs on top.
#include "lobby/CardScreenBuild.h"

#include <string>
#include <tuple>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "core/PicsCoins.h"
#include "core/PicsForge.h"
#include "core/PicsHeroIcons.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"
#include "lobby/LobbyUi.h"
#include "lobby/UISetting.h"

namespace {

using namespace lobbyui;
using ObjRef = engine::Ref<GameObject>;

// Builds the card screen's objects and connects them to the code that runs them. buildKapaiPanel
// makes the panel with its CardMgr, then the card items, the models, the three statistics panels
// and the dialogs, storing each part that changes later in a field of CardMgr or of the item's
// CardBean. Buttons call methods of those two classes, which show, hide and fill the stored parts.
// Parts that depend on the selection or on saved data start hidden or with placeholder text.
const engine::Color kItem{0.18f, 0.22f, 0.34f, 1};
const engine::Color kSlot{0.3f, 0.3f, 0.35f, 1};
const engine::Color kShort{1, 0.45f, 0.4f, 1};

// A caption and its value label in a row of the statistics; returns the value.
GameObject* cell(Engine& e, GameObject* parent, const std::string& name, const std::string& caption, Vec2 at) {
    // The caption stands 90 to the left of the value and both are 90 wide, so they meet without
    // overlapping. The value is empty until updateShow fills it.
    label(e, parent, name + "Cap", caption, 18, {at.x - 90, at.y}, {90, 36});
    return label(e, parent, name, "", 18, at, {90, 36})->gameObject();
}

GameObject* plusCell(Engine& e, GameObject* parent, const std::string& name, Vec2 at) {
    // Takes the same position as the value's cell and steps 90 to the right itself, so a row reads
    // caption, value, gain.
    engine::Text* t = label(e, parent, name, "", 16, {at.x + 90, at.y}, {90, 36});
    t->setColor({0.5f, 0.9f, 0.5f, 1});
    return t->gameObject();
}

// The soldier (with speed) or tower statistics.
struct UnitPanel {
    // spe stays empty in the tower panel, because unitPanel creates it only when speed is true.
    ObjRef root, hp, gong, wf, mf, gsu, cost, spe, tar, hpAd, gongAd, wfAd, mfAd, atkName, atkLogo;
};

// Builds one statistics panel and returns references to its parts, which buildKapaiPanel copies
// into CardMgr. The prefix pre keeps the object names of the two panels apart.
UnitPanel unitPanel(Engine& e, GameObject* p, const std::string& name, const std::string& pre, bool speed) {
    UnitPanel u;
    GameObject* root = image(e, p, name, {300, 20}, {560, 260}, kSlot)->gameObject();
    u.root = root;
    // Centres of the two columns. A full row at -140 reaches from -275 to -5, and the right column
    // begins at 5, so both fit the panel's width of 560.
    const float l = -140, r = 140;
    u.hp = cell(e, root, pre + "hp", "生命", {l, 100});
    u.hpAd = plusCell(e, root, pre + "hp_ad", {l, 100});
    u.gong = cell(e, root, pre + "gong", "攻击", {l, 50});
    u.gongAd = plusCell(e, root, pre + "gong_ad", {l, 50});
    u.wf = cell(e, root, pre + "wf", "防御", {l, 0});
    u.wfAd = plusCell(e, root, pre + "wf_ad", {l, 0});
    u.mf = cell(e, root, pre + "mf", "魔防", {l, -50});
    u.mfAd = plusCell(e, root, pre + "mf_ad", {l, -50});
    u.cost = cell(e, root, pre + "cost", "召唤币", {l, -100});
    u.gsu = cell(e, root, pre + "gsu", "攻速", {r, 100});
    if (speed) u.spe = cell(e, root, pre + "spe", "移速", {r, 50});
    u.tar = cell(e, root, pre + "tar", "目标", {r, 0});
    u.atkLogo = image(e, root, pre + "atkLogo", {r - 90, -50}, {32, 32})->gameObject();
    u.atkName = label(e, root, pre + "atkName", "", 18, {r, -50}, {90, 36})->gameObject();
    root->setActive(false);
    return u;
}

// Builds a card in two places: its face in the list, and its buttons under acts. One CardBean on
// the face drives both.
void buildItem(Engine& e, GameObject* list, GameObject* acts, CardMgr* mgr, int id) {
    // Five cards to a row, counted from 0: id 7 gets column 1 and row 1, so x = -248 + 124 = -124
    // and y = 234 - 156 = 78. The 19 cards fill three rows and four places of a fourth.
    const int col = (id - 1) % 5, row = (id - 1) / 5;
    const Vec2 pos{-248.0f + 124.0f * static_cast<float>(col), 234.0f - 156.0f * static_cast<float>(row)};
    engine::Image* face = image(e, list, "card" + std::to_string(id), pos, {116, 150}, kItem, true);
    face->setSprite(GameData::uiPos_button);
    GameObject* item = face->gameObject();
    auto* b = item->addComponent<CardBean>();
    // The id defaults to 1, so without this line each item would act as card 1.
    b->id = id;
    b->cdMgr = mgr;
    item->addComponent<engine::Button>()->onClick.addListener(call(b, &CardBean::onClickDown));
    b->kuang = dress(image(e, item, "kuang", {0, 0}, {116, 150})->gameObject(), "界面/卡牌界面/选中框");
    b->logo = image(e, item, "logo", {0, 30}, {76, 76})->gameObject();
    b->yuan = dot(e, item, "yuan", {50, 64});
    b->upLogo = dress(image(e, item, "upLogo", {-50, 64}, {20, 20})->gameObject(), "界面/卡牌界面/可升级");
    b->spLogo = image(e, item, "spLogo", {-46, -20}, {20, 20})->gameObject();
    // Groups the two shard labels, so that they can be shown or hidden as one. upTxtLock takes the
    // same place and size, so the two are meant as alternatives.
    GameObject* sp = node(e, item, "upTxtSp", {10, -20}, {92, 22});
    b->upTxtSp = sp;
    // The two labels are 46 wide and centred at -23 and 23, which splits the group's width of 92
    // in half.
    b->spAll = label(e, sp, "spAll", "0", 16, {-23, 0}, {46, 22})->gameObject();
    b->spUpNeed = label(e, sp, "spUpNeed", "/0", 16, {23, 0}, {46, 22})->gameObject();
    b->upTxtLock = label(e, item, "upTxtLock", "可解锁", 16, {10, -20}, {92, 22})->gameObject();
    b->buidNum = label(e, item, "buidNum", "x0", 16, {0, -42}, {108, 20})->gameObject();
    // The parent of both time labels and the colon, so the queue code shows or hides the whole
    // clock through this one node.
    GameObject* timer = node(e, item, "timerNode", {0, -63}, {108, 20});
    b->timerNode = timer;
    b->tm_fen = label(e, timer, "tm_fen", "00", 16, {-22, 0}, {36, 20})->gameObject();
    label(e, timer, "colon", ":", 16, {0, 0}, {8, 20});
    b->tm_miao = label(e, timer, "tm_miao", "00", 16, {22, 0}, {36, 20})->gameObject();
    // These parts wait for the card's state: update, for example, shows the timer only while a
    // queue runs.
    for (const ObjRef* o : {&b->kuang, &b->upTxtLock, &b->timerNode, &b->yuan}) (*o)->setActive(false);

    // Its buttons, under the statistics; only the selected card's show.
    GameObject* act = node(e, acts, "act" + std::to_string(id), {0, 0}, {600, 150});
    GameObject* up = button(e, act, "btnUp", {-180, 30}, {160, 60}, call(b, &CardBean::clUpCard));
    dress(up, GameData::btnPos_hui);
    b->btnUp = up;
    b->btnUpTxt = label(e, up, "btnUpTxt", "升级", 24)->gameObject();
    b->howLockTxt = label(e, act, "howLockTxt", "", 20, {0, 75}, {440, 30})->gameObject();
    GameObject* b1 = button(e, act, "btnBuid1", {0, 30}, {160, 60}, call(b, &CardBean::clBuid));
    dress(b1, GameData::btnPos_lan);
    // kindOf is static and needs only the id, so the caption does not depend on the bean's own
    // fields being filled yet.
    label(e, b1, "Text", CardBean::kindOf(id).buidName, 24);
    b->btnBuid1 = b1;
    GameObject* b2 = button(e, act, "btnBuid2", {180, 30}, {160, 60}, call(b, &CardBean::clBuidNow));
    dress(b2, GameData::btnPos_lv);
    label(e, b2, "Text", "加速", 24);
    // The cancel button shows with the speed-up, below it.
    textButton(e, b2, "btnDel", {0, -80}, {160, 50}, "取消一个", call(b, &CardBean::clDelet), 22);
    b->btnBuid2 = b2;
    // The button groups of all cards lie on the same spot, so they must start hidden or they would
    // cover one another.
    for (const ObjRef* o : {&b->btnUp, &b->howLockTxt, &b->btnBuid1, &b->btnBuid2}) (*o)->setActive(false);
    // CardMgr::bean finds a card at index id - 1, so items have to be added in order of id,
    // without gaps.
    mgr->lsCardBeans.emplace_back(b);
}

// A dialog face with its title, hidden.
GameObject* dialog(Engine& e, GameObject* p, const std::string& name, const std::string& title, Vec2 size) {
    GameObject* d = modal(e, p, name, size);
    // The title's centre lies 40 below the top edge: in a dialog 320 high that is 160 - 40 = 120.
    label(e, d, "title", title, 26, {0, size.y / 2 - 40}, {size.x - 40, 40});
    d->setActive(false);
    return d;
}

void buildDialogs(Engine& e, GameObject* p, CardMgr* m) {
    GameObject* cfm = dialog(e, p, "buidCfm", "建造数量", {520, 320});
    m->buidCfm = cfm;
    m->btnDele = dress(button(e, cfm, "btnDele", {-120, 30}, {70, 70}, call(m, &CardMgr::clBtnDele)), GameData::posJian);
    // The zeros here and in texGold are placeholders; showBuidCfm writes the count and the total
    // each time it opens the dialog.
    m->texNum = label(e, cfm, "texNum", "0", 30, {0, 30}, {120, 50})->gameObject();
    m->btnPlus = dress(button(e, cfm, "btnPlus", {120, 30}, {70, 70}, call(m, &CardMgr::clBtnPlus)), GameData::posAdd);
    dress(image(e, cfm, "gold", {-60, -40}, {40, 40})->gameObject(), GameData::uiPos_coin_gold);
    m->texGold = label(e, cfm, "texGold", "0", 26, {30, -40}, {140, 40})->gameObject();
    textButton(e, cfm, "btnYes", {-110, -115}, {160, 56}, "确定", call(m, &CardMgr::btnCfmBuid));
    // Closing is written in place and keeps a Ref that is tested when the button is pressed,
    // rather than a bare pointer. The count and card left in CardMgr do no harm, as the next
    // showBuidCfm replaces them.
    textButton(e, cfm, "btnNo", {110, -115}, {160, 56}, "取消", [m = engine::Ref<CardMgr>(m)] {
        if (CardMgr* c = m.get()) {
            engine::setShown(c->buidCfm, false);
            c->playSound(26);
        }
    });

    GameObject* now = dialog(e, p, "buidNow", "立即完成", {460, 280});
    m->buidNow = now;
    dress(image(e, now, "zuan", {-50, 10}, {40, 40})->gameObject(), GameData::uiPos_coin_zuan);
    m->zuanTex = label(e, now, "zuanTex", "0", 28, {30, 10}, {120, 40})->gameObject();
    textButton(e, now, "btnYes", {-100, -90}, {160, 56}, "确定", call(m, &CardMgr::clBuidYes));
    textButton(e, now, "btnNo", {100, -90}, {160, 56}, "取消", call(m, &CardMgr::clbuidNo));

    GameObject* ads = dialog(e, p, "uiSureVedio", "一键建造", {520, 280});
    m->uiSureVedio = ads;
    label(e, ads, "txt", "观看视频，所有已解锁卡牌立即建满", 22, {0, 20}, {480, 60});
    // This button only asks for the video; the dialog stays open until rewardBuid hides it or the
    // player cancels.
    textButton(e, ads, "btnYes", {-110, -90}, {160, 56}, "观看视频", call(m, &CardMgr::clYesVedio));
    textButton(e, ads, "btnNo", {110, -90}, {160, 56}, "取消", call(m, &CardMgr::chaSureAds));

    // Each entry carries the address of the CardMgr field to fill, so one loop makes both notices.
    // They start at -40, the height from which showBuzu lets them rise.
    for (auto [name, text, ref] : {std::tuple{"buzu_gold", "金币不足", &m->buzu_gold},
                                   std::tuple{"buzu_zuan", "钻石不足", &m->buzu_zuan}}) {
        engine::Text* t = label(e, p, name, text, 30, {0, -40}, {300, 44});
        t->setColor(kShort);
        *ref = t->gameObject();
        t->gameObject()->setActive(false);
    }
    m->showNe4 = node(e, p, "showNe4", {0, 0}, {80, 80});
    m->showNe4->setActive(false);
}

}  // namespace

// Returns the finished panel, which also carries the CardMgr. The ui pointer goes to the panel
// helper together with the method minorChaKapai.
GameObject* buildKapaiPanel(Engine& e, GameObject* canvas, UISetting* ui) {
    GameObject* p = panel(e, canvas, "kapai", "卡牌", ui, &UISetting::minorChaKapai);
    auto* m = p->addComponent<CardMgr>();
    textButton(e, p, "btnOneKey", {-500, 318}, {200, 50}, "一键建造", call(m, &CardMgr::openSureAds), 22);

    // The list reaches from -632 to 8 across and from -359 to 281 in height, so it stays within
    // 1280 x 720 and clear of the statistics panels, whose left edge is at 20.
    GameObject* list = node(e, p, "cardList", {-312, -39}, {640, 640});
    GameObject* acts = node(e, p, "acts", {320, -230}, {600, 150});
    // Ascending order matters here, because buildItem appends to lsCardBeans.
    for (int id = 1; id <= 19; ++id) buildItem(e, list, acts, m, id);

    m->cdname = label(e, p, "cdname", "", 30, {300, 255}, {300, 40})->gameObject();
    label(e, p, "lvTitle", "等级", 24, {230, 205}, {80, 30});
    m->lvBig = label(e, p, "lvBig", "1", 26, {310, 205}, {80, 30})->gameObject();
    GameObject* models = node(e, p, "models", {520, 220}, {100, 100});
    // The models share one position, so no more than one may be visible; updateShow sees to that.
    // They too are stored by id - 1.
    for (int id = 1; id <= 19; ++id) {
        GameObject* model = image(e, models, "model" + std::to_string(id), {0, 0}, {100, 100})->gameObject();
        dress(model, CommonSet::getCardLogo(id));
        model->setActive(false);
        m->lsCardModels.emplace_back(model);
    }
    // Placed beside the models but not in lsCardModels, so HideAllModel leaves it active and a
    // level-up effect attached to it can still be seen.
    m->upEffObj = node(e, models, "upEffObj", {0, 0}, {10, 10});

    // The soldier, tower and skill panels have the same position and size, and updateShow shows
    // one of them at a time.
    const UnitPanel bing = unitPanel(e, p, "insBing", "insB_", true);
    m->insBing = bing.root;
    m->insB_hp = bing.hp, m->insB_gong = bing.gong, m->insB_wf = bing.wf, m->insB_mf = bing.mf;
    m->insB_gsu = bing.gsu, m->insB_cost = bing.cost, m->insB_spe = bing.spe, m->insB_tar = bing.tar;
    m->insB_hp_ad = bing.hpAd, m->insB_gong_ad = bing.gongAd, m->insB_wf_ad = bing.wfAd, m->insB_mf_ad = bing.mfAd;
    m->insB_atkName = bing.atkName, m->insB_atkLogo = bing.atkLogo;
    // Built without speed, so there is no spe to copy below.
    const UnitPanel ta = unitPanel(e, p, "insTa", "insT_", false);
    m->insTa = ta.root;
    m->insT_hp = ta.hp, m->insT_gong = ta.gong, m->insT_wf = ta.wf, m->insT_mf = ta.mf;
    m->insT_gsu = ta.gsu, m->insTCost = ta.cost, m->insT_tar = ta.tar;
    m->insT_hp_ad = ta.hpAd, m->insT_gong_ad = ta.gongAd, m->insT_wf_ad = ta.wfAd, m->insT_mf_ad = ta.mfAd;
    m->insT_atkName = ta.atkName, m->insT_atkLogo = ta.atkLogo;

    GameObject* sk = image(e, p, "insSkill", {300, 20}, {560, 260}, kSlot)->gameObject();
    m->insSkill = sk;
    m->insSk_Cost = cell(e, sk, "insSk_Cost", "召唤币", {-140, 100});
    m->insSk_atkLogo = image(e, sk, "insSk_atkLogo", {200, 100}, {32, 32})->gameObject();
    // The picture is set once here; updateShow only shows or hides it, unlike the logos of the
    // soldier and tower panels, which change with the damage kind.
    dress(m->insSk_atkLogo.get(), GameData::uiPos_ins_IMG_mg);
    m->insSk_info = label(e, sk, "insSk_info", "", 20, {0, 30}, {520, 90})->gameObject();
    m->insSk_damage = cell(e, sk, "insSk_damage", "伤害", {-140, -50});
    // Stands just right of the damage value, so the two read together, for example as "200 *1.5"
    // at level 6.
    m->insSk_per = label(e, sk, "insSk_per", "", 18, {-40, -50}, {90, 36})->gameObject();
    m->insSk_infoUp = label(e, sk, "insSk_infoUp", "", 18, {0, -100}, {520, 30})->gameObject();
    sk->setActive(false);

    buildDialogs(e, p, m);

    // The number 13 must match the one clYesVedio passes to askRewardVideo. The handler captures
    // nothing and looks for the CardMgr on the object it is given, so an owner without one gets no
    // reward.
    UiTools::setRewardHandler(13, [](GameObject& owner) {
        if (auto* c = owner.getComponent<CardMgr>()) c->rewardBuid();
    });
    return p;
}
