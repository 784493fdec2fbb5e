// The battle scene "Battle2": the services kept across scenes, the camera, the
// wave director, the crystal, the battle canvas with the perk picker, the
// reward screen, the energy meter and the floating texts, the field collider,
// the tower seats and the scenery.
#include "battle/BattleScene.h"

#include <string>

#include "battle/BattleCanvasBuild.h"
#include "battle/CrystalBuild.h"
#include "battle/GoldFly.h"
#include "battle/MSKpanal.h"
#include "battle/MapManager.h"
#include "battle/SpawnManager.h"
#include "battle/SuccedMgr.h"
#include "battle/UIManager.h"
#include "battle/ZhaoGoldGo.h"
#include "battle/piaozi.h"
#include "battle/sanOneMgr.h"
#include "battle/showScuc.h"
#include "battle/soBean.h"
#include "combat/EffectTemplates.h"
#include "combat/MonsterTemplates.h"
#include "combat/ziOut.h"
#include "core/BattleRewardHook.h"
#include "core/CamManager.h"
#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/KeptServices.h"
#include "core/SingtonData.h"
#include "core/cam_shake.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tagged.h"
#include "engine/Templates.h"
#include "tutorial/TeachBuild.h"
#include "tutorial/devtools/DebugPanelBuild.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiBuilder.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/PicsCoins.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using HT = GameData::HeroType;

constexpr const char* kSceneName = "Battle2";
const engine::Color kPanel{0.08f, 0.1f, 0.16f, 0.9f};

// ---- Interface helpers ----

GameObject* uiNode(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   Vec2 anchor = {0.5f, 0.5f}) {
    return engine::UiBuilder(e).node(parent, name, pos, size, anchor);
}

GameObject* uiImage(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, engine::Color c,
                    bool raycast = true, Vec2 anchor = {0.5f, 0.5f}) {
    return engine::UiBuilder(e).box(parent, name, pos, size, c, raycast, anchor);
}

// White text (the battle's panels are dark): filling its parent, or in its own box.
engine::Text* uiText(Engine& e, GameObject* parent, const std::string& name, const std::string& text, int size,
                     Vec2 pos = {0, 0}, Vec2 box = {0, 0}) {
    // A box of {0, 0} means "fill the parent", and pos is then ignored. The Text component is
    // returned, not its object, so the caller can go on to set the colour.
    const engine::UiBuilder b(e);
    if (box.x == 0 && box.y == 0) return b.fillText(parent, name, text, size);
    return b.text(parent, name, pos, box, text, size)->getComponent<engine::Text>();
}

// ---- World helpers ----

GameObject* worldSprite(Engine& e, const std::string& name, Vec3 at, const std::string& sprite, Vec2 size,
                        int order = 0) {
    GameObject* go = e.createObject(name);
    go->transform()->setPosition(at);
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setSize(size);
    r->setSortingOrder(order);
    return go;
}

// ---- Parts of the scene ----

void buildCamera(Engine& e) {
    GameObject* cam = e.createObject("Main Camera");
    cam->setTag(GameData::tagMainCamera);
    // An orthographic size of 5.4 is half the visible height, so the view covers y from -4.9 to
    // 5.9. In a 1600 x 720 window half the width is 12, which gives x from -7.7 to 16.3.
    cam->transform()->setPosition({4.3f, 0.5f, -10});
    auto* c = cam->addComponent<engine::Camera>();
    c->setOrthographicSize(5.4f);
    cam->addComponent<CamManager>();
    cam->addComponent<cam_shake>();
}

std::string heroTemplate(HT kind) { return "hero_" + CommonSet::GetHeroTag(kind); }

// An unregistered name leaves the field as it was, so a later call with a registered name
// overrides an earlier one and a missing name never clears a field.
void useIfThere(Engine& e, engine::Prefab& field, const std::string& name) {
    if (e.templates().has(name)) field = name;
}

void buildDirector(Engine& e) {
    GameObject* go = e.createObject("SpawnManager");
    go->setTag(GameData::tagSpwan);
    SpawnManager* s = go->addComponent<SpawnManager>();
    for (const SpawnManager::MonsterSlot& m : SpawnManager::monsterSlots())
        useIfThere(e, s->*(m.field), monsterTemplateName(m.kind));

    // A hero's own template is "hero_<tag>" or the name in its row; a kind
    // without one gets its stand-in.
    for (const HeroKind* k : heroesOnField()) {
        engine::Prefab& field = s->heroTemplates[k->type];
        useIfThere(e, field, heroTemplate(k->type));
        if (k->templateName) useIfThere(e, field, k->templateName);
    }

    struct Named {
        engine::Prefab SpawnManager::*field;
        const char* name;
    };
    // Pairs each SpawnManager field with the template of the same name. A new unit needs a row
    // here, or its field is not filled by this function.
    static const Named others[] = {
        {&SpawnManager::bing_jian, "bing_jian"},   {&SpawnManager::bing_qiang, "bing_qiang"},
        {&SpawnManager::bing_yeman, "bing_yeman"}, {&SpawnManager::bing_gong, "bing_gong"},
        {&SpawnManager::bing_mofa, "bing_mofa"},   {&SpawnManager::bing_juren, "bing_juren"},
        {&SpawnManager::xiaolong, "xiaolong"},     {&SpawnManager::jianqi, "jianqi"},
        {&SpawnManager::mini_dl, "mini_dl"},       {&SpawnManager::longjuan, "longjuan"},
        {&SpawnManager::huixuan, "huixuan"},       {&SpawnManager::dan_xl, "dan_xl"},
    };
    for (const Named& n : others) useIfThere(e, s->*(n.field), n.name);
}

// The ground of the field: taps on it place cards and send heroes.
void buildField(Engine& e, const SingtonData& sd) {
    const FatRect& r = sd.sceneRect;
    GameObject* ground = e.createObject("diban");
    ground->setTag("diban");
    // The collider is centred on the scene rectangle and takes its full size: x from -4 to 12
    // would give a centre of 4 and a width of 16. The object has no sprite, as buildScenery draws
    // the ground.
    ground->transform()->setPosition({(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, 10});
    ground->addComponent<engine::BoxCollider2D>()->setSize({r.x2 - r.x1, r.y2 - r.y1});
}

// The three tower seats behind the crystal's lanes.
void buildSeats(Engine& e, const SingtonData& sd) {
    const FatRect& w = sd.warRect;
    // All three share one x, measured from the left edge of the war rectangle, and run from the
    // top lane to the bottom one. They are named taZuo1 to taZuo3 in that order.
    const Vec3 seats[] = {{w.x1 + 4.6f, 3.3f, 1}, {w.x1 + 4.6f, 0.4f, 1}, {w.x1 + 4.6f, -2.7f, 1}};
    for (int k = 0; k < 3; ++k)
        worldSprite(e, "taZuo" + std::to_string(k + 1), seats[k], "战斗/场景/塔座", {1.2f, 0.8f}, 1);
}

void buildScenery(Engine& e, const SingtonData& sd) {
    // Only scene number 2 gets the second background; any other number falls back to the first.
    const bool second = sd.sceneNum == 2;
    const FatRect& r = sd.sceneRect;
    // Drawn one unit past the scene rectangle on each side, hence the + 2 on both sizes. The
    // sorting order of -100 puts it behind the other world sprites, which use 0 or above here.
    GameObject* map = worldSprite(e, "MapManager", {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, 20},
                                  second ? "战斗/场景/第二章背景" : "战斗/场景/第一章背景",
                                  {r.x2 - r.x1 + 2, r.y2 - r.y1 + 2}, -100);
    map->addComponent<MapManager>();
}

// Dresses a perk card: its soBean with the title (a text child per card
// type), the logo and the description, and the tap that chooses its perk.
void dressPerkCard(Engine& e, GameObject* card) {
    // Children that already exist are reused and only missing ones are created, so cards from
    // buildBattleCanvas and bare ones from buildPerkPicker both end up complete. The references
    // are handed to the soBean last, once every part exists.
    auto* bean = card->addComponent<soBean>();
    // The tap handler is added together with the button, so a card that already has a button keeps
    // its own handlers and gets none here.
    if (!card->getComponent<engine::Button>())
        card->addComponent<engine::Button>()->onClick.addListener([bean] { bean->clThis(); });
    engine::Transform* t = card->transform();
    GameObject* title = t->find("titil") ? t->find("titil")->gameObject()
                                         : uiImage(e, card, "titil", {0, 105}, {190, 50}, engine::Color::white(), false);
    // One text child per card type, left empty here. The names are the keys that tell the three
    // apart, so they must not change on one side only.
    for (const char* n : {"gong", "fang", "fu"})
        if (!title->transform()->find(n)) uiText(e, title, n, "", 22);
    GameObject* logo = t->find("logo") ? t->find("logo")->gameObject()
                                       : uiImage(e, card, "logo", {0, 40}, {80, 80}, engine::Color::white(), false);
    // Looks for "show" first, as the canvas names it, then "herShow", and creates a new text only
    // when neither exists. Whichever is found becomes the bean's herShow.
    GameObject* show = nullptr;
    if (engine::Transform* s = t->find("show")) show = s->gameObject();
    else if (engine::Transform* h = t->find("herShow")) show = h->gameObject();
    else show = uiText(e, card, "herShow", "", 16, {0, -70}, {190, 110})->gameObject();
    if (engine::Transform* n = t->find("name")) n->gameObject()->setActive(false);  // the title shows the name
    GameObject* mark = logo->transform()->find("mark")
                           ? logo->transform()->find("mark")->gameObject()
                           : uiImage(e, logo, "mark", {0, 0}, {60, 60}, engine::Color::white(), false);
    bean->titil = title;
    bean->logo = logo;
    bean->mark = mark;
    bean->herShow = show;
}

// The perk picker on the panel "sanOneUI": three cards and the take-all button.
void buildPerkPicker(Engine& e, UIManager* ui) {
    GameObject* panel = ui->sanOneUI.get();
    // Without a panel there is nothing to attach to, and the battle is built without a picker.
    if (!panel) return;
    auto* picker = panel->getComponent<sanOneMgr>();
    if (!picker) picker = panel->addComponent<sanOneMgr>();
    if (picker->lsBeans.empty())
        for (int k = 0; k < 3; ++k)
            picker->lsBeans.emplace_back(uiImage(e, panel, "bean" + std::to_string(k + 1),
                                                 {-230.0f + 230.0f * static_cast<float>(k), 20}, {200, 260}, kPanel));
    // The soBean doubles as the sign that a card is already dressed, so no card gets a second one
    // or a second tap handler.
    for (const auto& card : picker->lsBeans)
        if (GameObject* c = card.get(); c && !c->getComponent<soBean>()) dressPerkCard(e, c);
    if (!picker->btnVedio) {
        GameObject* all = uiImage(e, panel, "btnVedio", {260, -165}, {200, 56}, {0.75f, 0.45f, 0.1f, 0.95f});
        all->addComponent<engine::Button>()->onClick.addListener([picker] { picker->tapTakeAll(); });
        uiText(e, all, "Text", "全部获得", 22);
        picker->btnVedio = all;
    }
}

// The reward screen on the result panel, its three drop slots and the
// victory banners' animation.
void buildRewardScreen(Engine& e, UIManager* ui) {
    GameObject* result = ui->uiSuccess.get();
    if (!result) return;
    auto* succ = result->getComponent<SuccedMgr>();
    if (!succ) succ = result->addComponent<SuccedMgr>();
    // Follows the rule of the perk picker: keep what the canvas built and add only what is absent,
    // since replacing a slot would leave the old one on screen beneath it.
    if (!succ->dropNode) {
        engine::Transform* dropsT = result->transform()->find("drops");
        succ->dropNode = dropsT ? dropsT->gameObject() : uiNode(e, result, "drops", {0, 20}, {700, 200});
    }
    const std::string pictures[] = {"", GameData::uiPos_coin_gold, GameData::uiPos_coin_zuan};
    engine::Ref<GameObject>* slots[] = {&succ->drop1, &succ->drop2, &succ->drop3};
    for (int k = 0; k < 3; ++k) {
        GameObject* slot = slots[k]->get();
        if (!slot) {
            slot = uiImage(e, succ->dropNode.get(), "drop" + std::to_string(k + 1),
                           {-220.0f + 220.0f * static_cast<float>(k), 0}, {400, 400}, engine::Color::white(), false);
            uiText(e, slot, "count", "", 64, {0, -260}, {600, 110});  // shown at a third of its size
            *slots[k] = slot;
        }
        // Only a slot without a sprite gets a picture, chosen by its index: the second slot takes
        // the gold coin and the third the zuan coin.
        if (auto* img = slot->getComponent<engine::Image>(); img && img->sprite().empty()) img->setSprite(pictures[k]);
        slot->setActive(false);
    }
    for (engine::Ref<GameObject>* banner : {&ui->suc_show1, &ui->suc_show2}) {
        GameObject* b = banner->get();
        if (!b) continue;
        // The animation is a child of the banner, so hiding the banner below hides it too, and
        // showing the banner brings both back.
        GameObject* anim = e.createObject("showScuc", b->transform());
        auto* sk = anim->addComponent<engine::SkeletonAnimation>();
        sk->setClipTable("showScuc");
        sk->setSprite("界面/结束界面/胜利动画");
        sk->setSize({4, 2});
        anim->addComponent<showScuc>();
        b->setActive(false);  // shown by the result flow, which starts the animation
    }
}

// The energy meter at "Canvas/PanelRight/MSKpanal", its masks over the hero-skill buttons.
void buildEnergyMeter(Engine& e, GameObject* canvas, UIManager* ui) {
    // The canvas built by buildBattleCanvas has no child of this name, so the panel is created
    // here unless something else has added one. Anchored bottom left, it covers x from 15 to 175
    // and y from 0 to 150.
    engine::Transform* right = canvas->transform()->find("PanelRight");
    // Bottom left under the hero bar, clear of the lanes where monsters come in.
    GameObject* panel = right ? right->gameObject() : uiNode(e, canvas, "PanelRight", {95, 75}, {160, 150}, {0, 0});
    GameObject* meter = uiNode(e, panel, "MSKpanal", {0, -10}, {150, 120});
    uiText(e, meter, "title", "技能能量", 18, {0, 62}, {150, 26})->setColor({0.85f, 0.93f, 1, 1});
    auto* m = meter->addComponent<MSKpanal>();
    engine::Ref<GameObject>* bars[] = {&m->tiao1, &m->tiao2, &m->tiao3};
    engine::Ref<GameObject>* marks[] = {&m->bao1, &m->bao2, &m->bao3};
    engine::Ref<GameObject>* masks[] = {&m->zhe1, &m->zhe2, &m->zhe3};
    engine::Ref<GameObject>* buttons[] = {&ui->leftBtn_1, &ui->leftBtn_2, &ui->leftBtn_3};
    for (int k = 0; k < 3; ++k) {
        // Rows stand at 36, 0 and -36; backgrounds 24 high leave gaps of 12. The bar is 4 smaller
        // than its background each way, which leaves a border of 2.
        const float y = 36.0f - 36.0f * static_cast<float>(k);
        uiImage(e, meter, "bg" + std::to_string(k + 1), {0, y}, {140, 24}, kPanel, false);
        GameObject* bar = uiImage(e, meter, "tiao" + std::to_string(k + 1), {0, y}, {136, 20},
                                  {0.3f, 0.7f, 1, 1}, false);
        auto* img = bar->getComponent<engine::Image>();
        img->setType(engine::Image::Type::Filled);
        // The bar starts empty, and its mark starts hidden below.
        img->setFillAmount(0);
        *bars[k] = bar;
        GameObject* bao = uiImage(e, meter, "bao" + std::to_string(k + 1), {80, y}, {20, 20},
                                  {1, 0.85f, 0.2f, 1}, false);
        bao->setActive(false);
        *marks[k] = bao;
        GameObject* owner = buttons[k]->get();
        // The mask hangs on the hero button, not the meter, with the same box as that button's
        // "skill" child, so it covers exactly that. It takes no taps, so they still reach the
        // skill button beneath. If the hero button is missing, the meter becomes its parent.
        GameObject* zhe = uiImage(e, owner ? owner : meter, "zhe" + std::to_string(k + 1), {0, -62}, {100, 28},
                                  {0, 0, 0, 0.55f}, false);
        *masks[k] = zhe;
    }
}

void buildCanvasExtras(Engine& e, GameObject* canvas) {
    auto* ui = canvas->getComponent<UIManager>();
    // The steps below work on the UIManager's fields, so a canvas without one is left as it is.
    if (!ui) return;
    if (GameObject* layer = ui->piaozi.get(); layer && !layer->getComponent<piaozi>()) layer->addComponent<piaozi>();
    buildPerkPicker(e, ui);
    buildRewardScreen(e, ui);
    buildEnergyMeter(e, canvas, ui);
    buildBattleTeach(e, ui);
    buildDebugPanel(e, canvas);
}

// Runs each time the scene is loaded. The crystal comes before the canvas, which is given a
// reference to it, and the canvas before its extras, which look up and complete what it built.
void buildBattle(Engine& e) {
    SingtonData* sd = SingtonData::getInstance();
    KeptServices::create(e);
    buildCamera(e);
    buildScenery(e, *sd);
    buildField(e, *sd);
    buildSeats(e, *sd);
    GameObject* crystal = buildCrystal(e, *sd);
    buildDirector(e);
    GameObject* canvas = buildBattleCanvas(e, crystal);
    buildCanvasExtras(e, canvas);
}

// A stand-in for a unit kind whose own template is not registered: an object
// with the kind's tag, so the battle runs without it.
engine::Templates::Builder standIn(std::string tag) {
    // The tag is captured by value because the builder is kept and called long after this function
    // has returned.
    return [tag](Engine& e, engine::Transform* parent) {
        GameObject* go = e.createObject(tag, parent);
        go->setTag(tag);
        return go;
    };
}

}  // namespace

void registerBattleScene(Engine& engine) {
    engine.scenes().registerScene(kSceneName, buildBattle);
    // The video rewards of the result screen: doubled victory, defeat reward, revive.
    engine.service<BattleRewardHook>().give = [&engine](int type) {
        UIManager* ui = engine::tagged<UIManager>(engine, GameData::tagUi);
        if (!ui) return;
        switch (type) {
            case videoReward::kDoubleVictory: ui->rewardTiao(); break;
            case videoReward::kDefeatReward: ui->rewardFail(); break;
            case videoReward::kRevive: ui->RewardFuhuo(); break;
            default: break;
        }
    };
}

void registerBattleTemplates(Engine& engine) {
    engine::Templates& t = engine.templates();
    // The kill coin: its hop hands over to its flight.
    dressEffectTemplate(engine, "sprite_zhao", [](GameObject* go) {
        // Each component is added only if absent, so an object that already has one does not end
        // up with two running at once.
        if (!go->getComponent<ZhaoGoldGo>()) go->addComponent<ZhaoGoldGo>();
        if (!go->getComponent<GoldFly>()) go->addComponent<GoldFly>();
    });
    // The red floating text of the damage numbers.
    t.registerTemplate("piaozi_hong", [](Engine& e, engine::Transform* parent) {
        GameObject* go = e.createObject("piaozi_hong", parent);
        auto* rt = engine::RectTransform::of(go);
        rt->setSizeDelta({160, 40});
        auto* text = go->addComponent<engine::Text>();
        text->setFontSize(26);
        text->setColor({0.95f, 0.2f, 0.15f, 1});
        text->setAlignment(engine::TextAlign::Center);
        // Damage numbers float over the battlefield, so they must let taps through to what lies
        // beneath.
        text->setRaycastTarget(false);
        go->addComponent<ziOut>();
        return go;
    });
    // Stand-ins for heroes and soldiers until their own templates are registered.
    for (const HeroKind* k : heroesOnField()) {
        const std::string name = heroTemplate(k->type);
        if (!t.has(name)) t.registerTemplate(name, standIn(*k->tag));
    }
    for (const char* name : {"bing_jian", "bing_qiang", "bing_yeman", "bing_gong", "bing_mofa", "bing_juren"})
        if (!t.has(name)) t.registerTemplate(name, standIn(GameData::heroTagBing));
}
