#pragma once
// A screen checked at one screen size: no two shown siblings overlap in part (an
// element wholly inside another, a caption on its button or a page over the lobby, is
// meant), no text runs past its box, no picture is a bare box, and every pop-up dims
// the screen behind an opaque face.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/LookTable.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/TextWrap.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"
#include "tests/support/GameTest.h"

struct Size {
    int w, h;
};

class LayoutFixture : public GameTest, public ::testing::WithParamInterface<Size> {
protected:
    void configure(engine::EngineConfig& c) override {
        c.screenWidth = GetParam().w;
        c.screenHeight = GetParam().h;
    }
    void SetUp() override {
        GameTest::SetUp();
        skipTutorials();
        sd->mysaveData.lsHandCardCfg = {1, 2, 3};
        sd->ls_hero_WtOn = {GameData::HeroType::Qishi, GameData::HeroType::Fashi, GameData::HeroType::Nobody,
                            GameData::HeroType::Nobody};
        looks = engine::LookTable::parse(engine().resources().requireText(engine::LookTable::kPath, "layout"),
                                         engine::LookTable::kPath);
    }

    // Whether the element, or something under it, draws or takes taps.
    static bool showsAny(const engine::GameObject* go) {
        if (shows(go)) return true;
        for (const engine::Transform* t : go->transform()->children())
            if (t->gameObject()->activeSelf() && showsAny(t->gameObject())) return true;
        return false;
    }
    static bool shows(const engine::GameObject* go) {
        if (!go->getComponent<engine::RectTransform>()) return false;
        if (const auto* t = go->getComponent<engine::Text>()) return t->enabled() && !t->text().empty();
        if (const auto* g = go->getComponent<engine::Image>())
            return g->enabled() && (g->color().a > 0.02f || go->getComponent<engine::Selectable>());
        return false;
    }

    bool onScreen(const engine::Rect& r) const {
        return r.xMax() > 0 && r.yMax() > 0 && r.x < float(GetParam().w) && r.y < float(GetParam().h) &&
               r.width > 0 && r.height > 0;
    }
    bool coversScreen(const engine::Rect& r) const {
        return r.x <= 1 && r.y <= 1 && r.xMax() >= float(GetParam().w) - 1 && r.yMax() >= float(GetParam().h) - 1;
    }

    static bool inside(const engine::Rect& a, const engine::Rect& b) {  // a within b, a pixel of slack
        return a.x >= b.x - 1 && a.y >= b.y - 1 && a.xMax() <= b.xMax() + 1 && a.yMax() <= b.yMax() + 1;
    }

    // Every part overlap between shown siblings under `root`, as "parent: a ~ b".
    std::vector<std::string> partOverlaps(engine::GameObject* root) const {
        std::vector<std::string> out;
        walk(root, out);
        return out;
    }

    void walk(engine::GameObject* parent, std::vector<std::string>& out) const {
        std::vector<std::pair<engine::GameObject*, engine::Rect>> shown;
        for (engine::Transform* t : parent->transform()->children()) {
            engine::GameObject* c = t->gameObject();
            if (!c->activeSelf()) continue;
            walk(c, out);
            if (!c->getComponent<engine::RectTransform>() || !showsAny(c)) continue;
            const engine::Rect r = c->getComponent<engine::RectTransform>()->screenRect();
            if (onScreen(r)) shown.emplace_back(c, r);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const engine::Rect& a = shown[i].second;
                const engine::Rect& b = shown[j].second;
                const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
                const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
                if (w <= 2 || h <= 2 || inside(a, b) || inside(b, a)) continue;
                out.push_back(parent->name() + ": " + shown[i].first->name() + " ~ " + shown[j].first->name());
            }
    }

    void expectClear(std::string_view path) {
        engine::GameObject* root = object(path);
        std::string list;
        for (const std::string& s : partOverlaps(root)) list += "  " + s + "\n";
        EXPECT_TRUE(list.empty()) << path << " at " << GetParam().w << "x" << GetParam().h << ":\n" << list;
    }

    // Pictures under `root` that are bare boxes: a plain colour with nothing on it or a
    // see-through one (not a page, a dimmer, a thin bar or a faint shade), or a picture
    // path without a look.
    std::vector<std::string> bareBoxes(engine::GameObject* root) const {
        std::vector<std::string> out;
        bareWalk(root, out);
        return out;
    }
    void bareWalk(engine::GameObject* go, std::vector<std::string>& out) const {
        bool childShown = false;
        for (engine::Transform* t : go->transform()->children()) {
            engine::GameObject* c = t->gameObject();
            if (!c->activeSelf()) continue;
            bareWalk(c, out);
            childShown = childShown || showsAny(c);
        }
        const auto* img = go->getComponent<engine::Image>();
        const auto* rt = go->getComponent<engine::RectTransform>();
        if (!img || !rt || !img->enabled() || img->color().a <= 0.3f) return;
        const engine::Rect r = rt->screenRect();
        if (!onScreen(r)) return;
        const std::string& pic = img->overrideSprite().empty() ? img->sprite() : img->overrideSprite();
        if (!pic.empty()) {
            if (!looks.find(pic)) out.push_back(go->name() + " (" + pic + " has no look)");
            return;
        }
        if (coversScreen(r) || std::min(r.width, r.height) <= 16) return;  // pages, dimmers, bars
        // A see-through plain square reads as a stand-in even with something on it.
        if (img->color().a < 0.95f) out.push_back(go->name() + " (see-through plain colour)");
        else if (!childShown) out.push_back(go->name());
    }
    // Pictures whose look draws a glyph under one of their own texts.
    std::vector<std::string> textsOverGlyphs(engine::GameObject* root) const {
        std::vector<std::string> out;
        glyphWalk(root, out);
        return out;
    }
    void glyphWalk(engine::GameObject* go, std::vector<std::string>& out) const {
        for (engine::Transform* t : go->transform()->children())
            if (t->gameObject()->activeSelf()) glyphWalk(t->gameObject(), out);
        const auto* img = go->getComponent<engine::Image>();
        const auto* rt = go->getComponent<engine::RectTransform>();
        if (!img || !rt || !img->enabled() || img->color().a <= 0.3f) return;
        const engine::LookTable::Look* look = looks.find(img->sprite());
        if (!look || look->glyph.empty()) return;
        const engine::Rect r = rt->screenRect();
        if (!look->caption.empty() && r.width > r.height * 1.6f) return;  // the glyph sits left of the caption
        const float side = std::min(r.width, r.height) * look->size;
        const engine::Rect glyph{(r.x + r.width / 2) - side / 2, (r.y + r.height / 2) - side / 2, side, side};
        for (engine::Transform* t : go->transform()->children()) {
            engine::GameObject* c = t->gameObject();
            const auto* text = c->getComponent<engine::Text>();
            const auto* trt = c->getComponent<engine::RectTransform>();
            if (!c->activeSelf() || !text || !trt || text->text().empty()) continue;
            const engine::Rect tr = trt->screenRect();
            // The words' own extent inside their box, centred on one line.
            const float inkW = std::min(tr.width, float(textWidth(text->text(), text->fontSize())));
            const float inkH = std::min(tr.height, float(text->fontSize()) * 1.15f);
            const engine::Rect ink{(tr.x + tr.width / 2) - inkW / 2, (tr.y + tr.height / 2) - inkH / 2, inkW, inkH};
            const float w = std::min(ink.xMax(), glyph.xMax()) - std::max(ink.x, glyph.x);
            const float h = std::min(ink.yMax(), glyph.yMax()) - std::max(ink.y, glyph.y);
            if (w > 0 && h > 0 && w * h > 0.3f * inkW * inkH)  // most of the words lie on the glyph
                out.push_back(go->name() + " (" + look->glyph + ") under \"" + text->text() + "\"");
        }
    }

    void expectNoBareBoxes(std::string_view path) {
        std::string list;
        for (const std::string& s : bareBoxes(object(path))) list += "  " + s + "\n";
        EXPECT_TRUE(list.empty()) << path << " at " << GetParam().w << "x" << GetParam().h
                                  << ": pictures drawn as bare boxes:\n" << list;
    }

    // Texts of the last frame whose lines, broken at their box's width, need more
    // height (or width, for a word that cannot break) than the box gives.
    std::vector<std::string> clippedTexts() {
        std::vector<std::string> out;
        for (const engine::DrawRequest& r : lastFrame().interface) {
            if (r.kind != engine::DrawKind::Text || r.text.empty()) continue;
            const engine::Rect box{r.center.x - r.size.x / 2, r.center.y - r.size.y / 2, r.size.x, r.size.y};
            if (!onScreen(box) || r.size.x <= 0 || r.size.y <= 0) continue;
            const int size = r.fontSize;
            const auto measure = [size](std::string_view s) { return textWidth(s, size); };
            const std::string lines = engine::TextWrap::breakLines(r.text, int(r.size.x), measure);
            int count = 1, widest = 0;
            std::size_t from = 0;
            for (std::size_t at = lines.find('\n'); ; at = lines.find('\n', from)) {
                const std::string_view line = std::string_view(lines).substr(from, at - from);
                widest = std::max(widest, textWidth(line, size));
                if (at == std::string::npos) break;
                ++count;
                from = at + 1;
            }
            const float height = float(count) * float(size) * 1.15f;
            if (height > r.size.y + 4 || float(widest) > r.size.x + 4)
                out.push_back(r.objectName + " \"" + r.text + "\" (" + std::to_string(int(r.size.x)) + "x" +
                              std::to_string(int(r.size.y)) + " at size " + std::to_string(size) + ")");
        }
        return out;
    }
    // Chinese characters are square; Latin letters and digits about half as wide.
    static int textWidth(std::string_view s, int size) {
        float w = 0;
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            w += n >= 3 ? float(size) : float(size) * 0.55f;
            i += n;
        }
        return int(w);
    }
    void expectNoClippedText() {
        stepFrames(1);
        std::string list;
        for (const std::string& s : clippedTexts()) list += "  " + s + "\n";
        EXPECT_TRUE(list.empty()) << "at " << GetParam().w << "x" << GetParam().h << ": texts past their box:\n" << list;
    }

    // A pop-up: a full-screen dimmer under it and an opaque face (its own picture or
    // its child "face").
    void expectPopup(std::string_view path) {
        engine::GameObject* pop = object(path);
        const engine::Transform* faceAt = pop->transform()->find("face");
        const auto* face = (faceAt ? faceAt->gameObject() : pop)->getComponent<engine::Image>();
        ASSERT_TRUE(face) << path;
        EXPECT_GE(face->color().a, 0.999f) << path << " is see-through";
        // The dimmer is an element the pop-up lies on, or one drawn just before it.
        const auto dims = [this](const engine::Transform* t) {
            const auto* im = t->gameObject()->getComponent<engine::Image>();
            const auto* rt = t->gameObject()->getComponent<engine::RectTransform>();
            return t->gameObject()->activeSelf() && im && rt && im->enabled() && im->sprite().empty() &&
                   im->color().a >= 0.5f && im->color().a < 1 && coversScreen(rt->screenRect());
        };
        bool dimmed = false;
        for (const engine::Transform* t = pop->transform(); t->parent() && !dimmed; t = t->parent()) {
            if (dims(t)) dimmed = true;
            for (const engine::Transform* s : t->parent()->children()) {
                if (s == t) break;
                if (dims(s)) dimmed = true;
            }
        }
        EXPECT_TRUE(dimmed) << path << " does not dim the screen behind it";
    }

    // Every check on a screen.
    void expectScreen(std::string_view path) {
        expectClear(path);
        expectNoBareBoxes(path);
        std::string list;
        for (const std::string& s : textsOverGlyphs(object(path))) list += "  " + s + "\n";
        EXPECT_TRUE(list.empty()) << path << " at " << GetParam().w << "x" << GetParam().h
                                  << ": words printed over a picture:\n" << list;
    }

    // World pictures of the last frame drawn as bare boxes: no picture path, or one
    // without a look.
    std::vector<std::string> bareSprites() {
        std::vector<std::string> out;
        for (const engine::DrawRequest& r : lastFrame().world) {
            if (r.kind == engine::DrawKind::Text) continue;
            if (r.sprite.empty()) out.push_back(r.objectName + " (no picture)");
            else if (!looks.find(r.sprite)) out.push_back(r.objectName + " (" + r.sprite + " has no look)");
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    UISetting* lobby() { return object("Canvas")->getComponent<UISetting>(); }

    // The battle scene of level 1-2.
    void openBattle() {
        sd->sceneNum = 1;
        sd->roundNum = 2;
        sd->roundMod = GameData::RoundMod::basic;
        sd->reInitGameData(1, 2, GameData::RoundMod::basic);
        loadScene("Battle2");
    }

    engine::LookTable looks;
};
