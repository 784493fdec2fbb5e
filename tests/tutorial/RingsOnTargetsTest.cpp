// Every lesson of a new player, walked by tapping where the rings are: the
// first battle, the lobby's lessons up to level 1-4 and the placement lesson of
// that defence battle. At every frame each ring shown stands on the control its
// step performs, its hand points at it inside the screen, clear of the step's
// speech box and portrait, its words clear of that control too, and that control is
// the topmost thing under the ring's centre (after the step's own objects);
// every ring, tapped at its centre, moves its step on.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/GameScenes.h"
#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "core/GameTags.h"
#include "core/LoadingS.h"
#include "core/LoadingScene.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Physics2D.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "lobby/WarConfig.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/TeachDriver.h"
#include "tutorial/PanelNe62.h"
#include "tutorial/QuanScale.h"
#include "tutorial/TeachAim.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// "parent/name" of an object: how the table below names rings and controls.
std::string label(GameObject* go) {
    if (!go) return "(none)";
    engine::Transform* p = go->transform()->parent();
    return (p ? p->gameObject()->name() + "/" : std::string()) + go->name();
}

bool under(GameObject* go, GameObject* root) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

Vec2 centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
std::string str(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height)) + ")";
}

// Rects that share more than a sliver.
bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 2 && std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 2;
}

// Whether the element draws something: a picture that is not see-through, or words.
bool draws(GameObject* go) {
    if (auto* t = go->getComponent<engine::Text>()) return t->enabled() && !t->text().empty();
    if (auto* g = go->getComponent<engine::Image>()) return g->enabled() && g->color().a > 0.02f;
    return false;
}

// The shown parts of a step other than its ring and its screen-wide backdrop:
// its speech box, the speaker's portrait, its words.
void dialogParts(GameObject* go, GameObject* ring, float w, float h, std::vector<GameObject*>& out) {
    if (go == ring || !go->activeSelf()) return;
    if (auto* rt = engine::RectTransform::of(go); rt && draws(go)) {
        const Rect r = rt->screenRect();
        if (!(r.x <= 0 && r.y <= 0 && r.xMax() >= w && r.yMax() >= h)) out.push_back(go);
    }
    for (engine::Transform* t : go->transform()->children()) dialogParts(t->gameObject(), ring, w, h, out);
}

// Each lesson ring and the controls it stands on, in the order of its step.
const std::map<std::string, std::vector<std::string>> kTargets = {
    // The first battle.
    {"teach2/quan", {"itself"}},
    {"teach5/btnOk", {"itself"}},
    {"showTchNe2/btnSure", {"itself"}},
    {"teach1/quan", {"shuijing/fazhen1", "youquan1/hero_1"}},
    {"teach8/quan", {"PanelCard3/card1"}},
    {"teach4/quan", {"shuijing/fazhen2", "youquan2/hero_2"}},
    {"teach6/quan", {"shuijing", "cry_quan/cry_up"}},
    {"teach12/quan", {"Qishi"}},
    {"teach12/quan2", {"changeHero/rightHero"}},
    {"teachSk/quan", {"leftBtn_1/skill"}},
    {"tchSpeed/quan", {"PanelTop/ButtonSpeed"}},
    // The lobby.
    {"Canvas/tchNe3_1", {"menu/btnHero"}},
    {"tchNe3_2/quan", {"hero_mid/btnUp"}},
    {"tchNe3_3/quan", {"heroEquips/btnOneKey"}},
    {"teachCfgHero/quan", {"warCfg/wtHero2", "showHero/hero2"}},
    {"teachCfgCard/quan", {"selCard/wtCard2", "showBing/card2"}},
    {"tchNe41/quan", {"warCfg/btnKp"}},
    {"tchNe4_2/quan", {"cardList/card1"}},
    {"tchNe43/quan", {"act1/btnBuid1"}},
    {"tchNe43_1/quan", {"buidCfm/btnYes"}},
    {"tchNe44/quan", {"act1/btnBuid2"}},
    {"tchNe441/quan", {"buidNow/btnYes"}},
    {"tchNe45/quan", {"cardList/card12"}},
    {"tchNe46/quan", {"act12/btnBuid1"}},
    {"tchNe46_1/quan", {"buidCfm/btnYes"}},
    {"tchNe47/quan", {"act12/btnBuid2"}},
    {"tchNe471/quan", {"buidNow/btnYes"}},
    {"tchNe48/quan", {"kapai/btnClose"}},
    {"TchNe49/quan", {"rdAll_sc1/rd4"}},
    {"tchNe51/quan", {"selBuid/buid1"}},
    {"tchNe52/quan", {"showBuid/entry1"}},
    {"tchNe53/quan", {"selBuid/buid2"}},
    {"tchNe54/quan", {"showBuid/entry2"}},
    {"tchNe55/quan", {"warCfg/btnStart"}},
    {"tchQy/quan", {"qiyuan/btnMsg"}},
    // The placement lesson of the first defence battle.
    {"showTchNe61/quan", {"PanelCard5/buidBtn1"}},
    {"PanelNe63/quan", {"PanelCard5/buidBtn1"}},
};

struct Screen {
    int w, h;
};

// The walk on a wide and a narrow screen.
class RingsOnTargets : public FreshGameTest, public ::testing::WithParamInterface<Screen> {
protected:
    void configure(engine::EngineConfig& c) override {
        c.screenWidth = GetParam().w;
        c.screenHeight = GetParam().h;
    }
    void SetUp() override {
        FreshGameTest::SetUp();
        registerGameScenes(engine());
    }
    std::string scene() { return std::string(engine().scenes().activeSceneName()); }

    // Interface graphics that take a press at `at`, topmost first.
    std::vector<GameObject*> hitsAt(Vec2 at) {
        std::vector<engine::Graphic*> graphics;
        for (engine::Canvas* c : engine::Canvas::activeCanvases(engine())) c->collectGraphics(graphics);
        std::vector<GameObject*> out;
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
            if ((*it)->raycastTarget() && (*it)->hitTest(at)) out.push_back((*it)->gameObject());
        return out;
    }

    static std::string keyOf(TeachAim* aim) {
        return label(aim->gameObject()) + " on " + (aim->target ? label(aim->current()) : std::string("itself"));
    }

    // The perk picker waiting for a choice.
    sanOneMgr* pickerUp() {
        UIManager* bui = UIManager::GetInstance();
        auto* picker = bui && bui->sanOneUI ? bui->sanOneUI->getComponent<sanOneMgr>() : nullptr;
        return picker && picker->waitingChoice() && !picker->lsBeans.empty() ? picker : nullptr;
    }

    // Checks every ring shown now; remembers what it stood on.
    void checkRings() {
        const float w = float(engine().screenWidth());
        const float h = float(engine().screenHeight());
        // While the perk picker waits, whether a lesson shows over it is the picker's rule.
        sanOneMgr* picker = pickerUp();
        auto pickerCovers = [picker](GameObject* hit) { return picker && under(hit, picker->gameObject()); };
        for (TeachAim* aim : engine().findObjectsOfType<TeachAim>()) {
            GameObject* ring = aim->gameObject();
            if (!ring->activeInHierarchy()) continue;
            // A ring without a control of its own is its step's control.
            GameObject* target = aim->target ? aim->current() : ring;
            const std::string key = label(ring) + " on " + (target == ring ? "itself" : label(target));
            if (!target) {
                fail(key, "no control");
                continue;
            }
            shown_.insert(key);
            const auto expected = kTargets.find(label(ring));
            if (expected == kTargets.end()) {
                fail(key, "a ring missing from the table");
            } else if (std::find(expected->second.begin(), expected->second.end(),
                                 target == ring ? "itself" : label(target)) ==
                       expected->second.end()) {
                fail(key, "not the control of its step");
            }
            Rect want, got;
            ASSERT_TRUE(TeachAim::screenRectOf(target, want)) << key;
            got = engine::RectTransform::of(ring)->screenRect();
            if ((centre(want) - centre(got)).length() > 2)
                fail(key, "off its control by " + std::to_string((centre(want) - centre(got)).length()) + " px: ring " +
                              str(got) + ", control " + str(want) + "");
            if (got.width < want.width * 0.9f || got.height < want.height * 0.9f) fail(key, "smaller than its control");
            // The ring's step: its parent, unless the ring stands straight on the canvas.
            GameObject* step = ring->transform()->parent()->gameObject();
            if (step->getComponent<engine::Canvas>()) step = ring;
            // The hand and its words inside the screen, by the ring.
            if (GameObject* hand = aim->hand.get(); hand && hand->activeInHierarchy()) {
                std::vector<GameObject*> parts{hand};
                if (engine::Transform* words = hand->transform()->find("Text")) parts.push_back(words->gameObject());
                for (GameObject* part : parts) {
                    const Rect r = engine::RectTransform::of(part)->screenRect();
                    if (r.x < 0 || r.y < 0 || r.xMax() > w || r.yMax() > h) fail(key, label(part) + " off the screen");
                }
                const Vec2 hc = centre(engine::RectTransform::of(hand)->screenRect());
                const Vec2 rc = centre(got);
                if (std::abs(hc.x - rc.x) > got.width / 2 + 110 || std::abs(hc.y - rc.y) > got.height / 2 + 110)
                    fail(key, "its hand points elsewhere");
                // The hand and its words lie clear of the step's own dialog, the words also of the control.
                std::vector<GameObject*> dialog;
                if (step != ring) dialogParts(step, ring, w, h, dialog);
                const Rect hr = engine::RectTransform::of(hand)->screenRect();
                for (GameObject* part : dialog) {
                    const Rect pr = engine::RectTransform::of(part)->screenRect();
                    if (overlap(hr, pr)) fail(key, "its hand over " + label(part), str(hr) + " on " + str(pr));
                }
                engine::Transform* wordsAt = hand->transform()->find("Text");
                if (GameObject* words = wordsAt ? wordsAt->gameObject() : nullptr;
                    words && words->activeInHierarchy() && draws(words)) {
                    const Rect wr = engine::RectTransform::of(words)->screenRect();
                    if (overlap(wr, want)) fail(key, "its words over its control", str(wr) + " on " + str(want));
                    for (GameObject* part : dialog) {
                        const Rect pr = engine::RectTransform::of(part)->screenRect();
                        if (overlap(wr, pr)) fail(key, "its words over " + label(part), str(wr) + " on " + str(pr));
                    }
                }
            }
            // What a tap at the ring's centre reaches once the step's own objects are set aside.
            GameObject* first = nullptr;
            bool ringSeen = false, ringUnder = false;
            for (GameObject* hit : hitsAt(centre(got))) {
                ringSeen = ringSeen || hit == ring;
                if (target != ring && under(hit, target) && !ringSeen) ringUnder = true;
                if (!first && !under(hit, step) && !under(hit, ring)) first = hit;
            }
            if (ringUnder) fail(key, "drawn under its control");
            if (target == ring) {
                // its own control: the step's objects are all there is under it
            } else if (target->getComponent<engine::RectTransform>()) {
                if (!under(first, target) && !pickerCovers(first)) fail(key, "covered by " + label(first));
            } else {
                if (first && !pickerCovers(first)) fail(key, "covered by " + label(first));
                engine::Camera* cam = engine::Camera::main(engine());
                const engine::Vec3 world = cam->screenToWorldPoint({centre(got).x, centre(got).y, 0});
                // The ground lies under every field control; which of them a plain field tap
                // reaches first is the field's own rule.
                GameObject* hitObj = nullptr;
                for (const auto& hit : engine().service<engine::Physics2D>().overlapPointAll(world.xy()))
                    if (hit.collider && hit.tag != "diban") {
                        hitObj = hit.collider->gameObject();
                        break;
                    }
                if (!under(hitObj, target)) fail(key, "on the field " + label(hitObj) + " takes the tap");
            }
        }
        // A ring tapped a moment ago: its step moved on when ring or control changed.
        if (!tapped_.empty() && engine().time().frameCount() >= tappedFrame_ + 4) {
            bool still = false;
            for (TeachAim* aim : engine().findObjectsOfType<TeachAim>())
                if (aim->gameObject()->activeInHierarchy() &&
                    keyOf(aim) == tapped_)
                    still = true;
            if (!still) advanced_.insert(tapped_);
            tapped_.clear();
        }
    }

    // Taps at a ring's centre (as the driver says), noting which ring it was.
    void tapRing(Vec2 at) {
        for (TeachAim* aim : engine().findObjectsOfType<TeachAim>()) {
            GameObject* ring = aim->gameObject();
            if (ring->activeInHierarchy() && engine::RectTransform::of(ring)->screenRect().contains(at))
                tapped_ = keyOf(aim);
        }
        tappedFrame_ = engine().time().frameCount();
        tapAt(at);
    }

    // A fault, once; `detail` (where it was) is kept from its first frame.
    void fail(const std::string& key, const std::string& what, const std::string& detail = "") {
        faults_.emplace(key + ": " + what, detail);
    }

    // Plays frames for at most `seconds`, tapping what the driver points at, until `done`.
    template <class Done> bool play(TeachDriver& driver, Done done, double seconds) {
        for (int f = 0; f < seconds * 60 && !done(); ++f) {
            checkRings();
            // A player picks a perk first, when nothing lies over it.
            if (sanOneMgr* picker = pickerUp(); picker && engine().time().timeScale() == 0)
                if (GameObject* bean = picker->lsBeans.front().get()) {
                    const Vec2 at = engine::RectTransform::of(bean)->screenCenter();
                    const auto hits = hitsAt(at);
                    if (!hits.empty() && under(hits.front(), bean)) {
                        tapAt(at);
                        stepFrames(3);
                        continue;
                    }
                }
            if (auto p = driver.nextTap()) {
                if (driver.lastKind() == "hand") tapRing(*p);
                else tapAt(*p);
                stepFrames(3);
            } else {
                stepFrames(1);
            }
        }
        return done();
    }

    std::map<std::string, std::string> faults_;
    std::set<std::string> shown_, advanced_;
    std::string tapped_;
    long long tappedFrame_ = 0;
};

TEST_P(RingsOnTargets, EveryLessonRingStandsOnItsControlAndItsControlTakesTheTap) {
    // A new player: the loading screen, the agreement and the start button.
    loadScene(kLoadingSceneName);
    ASSERT_NE(gomore::Instance.get(), nullptr);
    gomore::Instance->reachable = [] { return true; };
    auto* ls = engine().findObjectOfType<LoadingS>();
    ASSERT_NE(ls, nullptr);
    for (int i = 0; i < 300 && !(ls->uiAgree && ls->uiAgree->activeSelf()); ++i) stepFrames(1);
    tapUi("Canvas/uiAgree/btnAgree");
    for (int i = 0; i < 900 && !ls->iffish; ++i) stepFrames(1);
    stepFrames(2);
    gomore::Instance->netOk = true;
    gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 30, 0);
    tapUi("Canvas/btnStart");
    for (int i = 0; i < 120 && scene() != "Battle2"; ++i) stepFrames(1);
    ASSERT_EQ(scene(), "Battle2");
    SingtonData* sd = SingtonData::getInstance();
    SaveData& sv = sd->mysaveData;
    ASSERT_TRUE(sv.ifTchNe1 && sv.ifTchNe3 && sv.ifTchNe4 && sv.ifTchNe5 && sv.ifTchNe6 && sv.ifTeachCfgHero);
    TeachDriver driver(engine());

    // The first battle, to the lobby.
    ASSERT_TRUE(play(driver, [&] { return scene() == "0508"; }, 20 * 60)) << "the first battle ends in the lobby";
    stepFrames(5);

    // The hero lesson and the sign-in.
    auto* ui = engine().findObjectOfType<UISetting>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(play(driver, [&] { return !sv.ifTchNe3 && ui->qiandao->transform()->position() == ui->onlinePos_hero; },
                     30));
    tapUi("Canvas/qiandao/btnClose");
    stepFrames(2);
    // The wishing screen's tip, the first time it opens.
    ui->mainQiyuanClick();
    stepFrames(2);
    GameObject* help = ui->qiyuan->transform()->find("msgShow")->gameObject();
    ASSERT_TRUE(play(driver, [&] { return help->activeSelf(); }, 20)) << "the tip's ring opens the rules";
    tapAt(engine::RectTransform::of(help)->screenCenter());
    stepFrames(2);
    tapAt(engine::RectTransform::of(ui->qiyuan->transform()->find("btnClose")->gameObject())->screenCenter());
    stepFrames(2);
    // Level 1-2's slots.
    tapUi("Canvas/btnRound");
    stepFrames(2);
    tapAt(engine::RectTransform::of(ui->lsCry_sc1[1]->gameObject())->screenCenter());
    stepFrames(2);
    auto* wc = ui->warCfg->getComponent<WarConfig>();
    ASSERT_TRUE(play(driver, [&] { return !sv.ifTeachCfgHero && !engine::isShown(wc->teachCfgCard); }, 30));
    tapUi("Canvas/warCfg/btnClose");
    stepFrames(2);

    // Levels 1-2 and 1-3 won; level 1-4: recruit, build, fill the slots and start.
    sv.unlock_sc1_lv1 = 3;
    sd->SaveMyData();
    loadScene(kLobbySceneName);
    stepFrames(5);
    ui = engine().findObjectOfType<UISetting>();
    wc = ui->warCfg->getComponent<WarConfig>();
    tapUi("Canvas/btnRound");
    stepFrames(2);
    tapAt(engine::RectTransform::of(ui->lsCry_sc1[3]->gameObject())->screenCenter());
    stepFrames(2);
    ASSERT_TRUE(play(driver, [&] { return scene() == "Battle2"; }, 180)) << "the lobby's lessons start level 1-4";

    // The placement lesson: a tap on the field deploys the selected unit.
    for (int f = 0; f < 60 * 60 && sv.ifTchNe6; ++f) {
        UIManager* bui = UIManager::GetInstance();
        auto* p2 = bui && bui->showTchNe62 ? bui->showTchNe62->getComponent<PanelNe62>() : nullptr;
        if (p2 && p2->gameObject()->activeInHierarchy() && p2->canClickNext &&
            p2->transform()->localPosition().y < 1000) {
            engine::Camera* cam = engine::Camera::main(engine());
            GameObject* crystal = engine().findWithTag(GameData::tagShuij);
            const engine::Vec3 s = cam->worldToScreenPoint(crystal->transform()->position() + engine::Vec3{3.5f, 0, 0});
            tapAt({s.x, s.y});
            stepFrames(3);
            continue;
        }
        checkRings();
        if (auto p = driver.handTarget()) {
            tapRing(*p);
            stepFrames(3);
        } else {
            stepFrames(1);
        }
    }
    EXPECT_FALSE(sv.ifTchNe6) << "the placement lesson ends";
    stepFrames(6);
    checkRings();

    for (const auto& [f, detail] : faults_) ADD_FAILURE() << f << (detail.empty() ? "" : " " + detail);
    for (const auto& [ring, controls] : kTargets)
        for (const std::string& control : controls) {
            const std::string key = ring + " on " + control;
            EXPECT_TRUE(shown_.count(key)) << key << " never shown";
            EXPECT_TRUE(advanced_.count(key)) << key << ": its tap did not move the step on";
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, RingsOnTargets, ::testing::Values(Screen{1600, 720}, Screen{1280, 720}),
                         [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

}  // namespace
