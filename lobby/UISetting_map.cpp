// The level map: the two chapter strips, choosing a round, drawing the
// nodes, lines, rings and stars, and scrolling to the last round started.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/CommonSet.h"
#include "core/PicsLevelMap.h"
#include "core/SingtonData.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"
#include "lobby/xianEff.h"

namespace {

using Mod = GameData::RoundMod;

// Gives null both for an index outside the list and for an empty reference, so drawing code can
// ask for the node or ring after the last one without a bounds check.
template <class T> T* at(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

// Reads 0 past the end, so a saved list shorter than the chapter counts as not cleared.
int stateAt(const std::vector<int>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : 0;
}

// Child k of a node is its normal (0), hard (1) or hell (2) star.
engine::Image* star(engine::Image* node, int k) {
    // A node with fewer children than expected gives null, and setStar then does nothing.
    if (!node || node->transform()->childCount() <= k) return nullptr;
    return node->transform()->getChild(k)->gameObject()->getComponent<engine::Image>();
}

void setStar(engine::Image* node, int k, bool lit) {
    if (engine::Image* s = star(node, k)) s->setSprite(lit ? GameData::cry_xing_on : GameData::cry_xing_off);
}

}  // namespace

// The crystal kind of each round, by index from 0: 25 entries for chapter 1 and 35 for chapter 2.
// An entry must be added or removed together with the round it belongs to. Any chapter other than
// 2 reads the first list.
const std::vector<int>& UISetting::modList(int chapter) {
    static const std::vector<int> one{1, 3, 2, 5, 4, 3, 2, 1, 5, 3, 2, 4, 1, 5, 3, 2, 1, 4, 1, 3, 2, 5, 4, 3, 6};
    static const std::vector<int> two{1, 2, 3, 4, 5, 2, 3, 4, 5, 1, 2, 4, 3, 5, 1, 4, 3, 2,
                                      1, 5, 3, 2, 4, 1, 5, 4, 2, 5, 1, 2, 3, 4, 5, 2, 6};
    return chapter == 2 ? two : one;
}

// Takes the round number from 1, unlike the node indexes. Chapter 1 gives kapai for round 9 and
// fangxian for round 10, while in chapter 2 round 9 is fangxian. Rounds in neither list are basic.
GameData::RoundMod UISetting::roundModOf(int chapter, int rd) {
    static const std::vector<int> fang1{4, 7, 10, 13, 17, 20, 24};
    static const std::vector<int> card1{9, 15, 22};
    static const std::vector<int> fang2{2, 4, 8, 9, 11, 13, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 35};
    static const std::vector<int> card2{5, 12, 20, 27};
    auto has = [rd](const std::vector<int>& l) { return std::find(l.begin(), l.end(), rd) != l.end(); };
    if (has(chapter == 2 ? fang2 : fang1)) return Mod::fangxian;
    if (has(chapter == 2 ? card2 : card1)) return Mod::kapai;
    return Mod::basic;
}

float UISetting::scrollOffset(int chapter, int lastRound) {
    // The last round started may belong to the other chapter: never scroll
    // past this chapter's own last round.
    const int rounds = chapter == 1 ? kRounds1 : kRounds2;
    const int l = std::min(lastRound, rounds);
    if (l < 4) return 0;
    // The first three rounds need no scrolling; after that the strip moves one step per round, so
    // round 10 gives 7 steps.
    return static_cast<float>(l - 3) * (chapter == 1 ? kStep1 : kStep2);
}

void UISetting::openChapter(int chapter) {
    sington = SingtonData::getInstance();
    // Set before showUI_rd, which reads sceneNum to decide the chapter to draw and scroll.
    sington->sceneNum = chapter;
    const bool one = chapter == 1;
    if (scrol_sc1) scrol_sc1->setActive(one);
    if (scrol_sc2) scrol_sc2->setActive(!one);
    if (jiemian) jiemian->setActive(true);
    if (jiemBack) jiemBack->setActive(true);
    if (jiembg1) jiembg1->setActive(one);
    if (jiembg2) jiembg2->setActive(!one);
    showUI_rd();
}

void UISetting::scene_btn_1() {
    openChapter(1);
    playSound(25);
}

void UISetting::scene_btn_2() {
    openChapter(2);
    playSound(25);
}

void UISetting::scene_btn_3() {}

void UISetting::ACl_Sc1_Rd(int rd) {
    sington = SingtonData::getInstance();
    sington->sceneNum = 1;
    playSound(43);
    if (rd < 1 || rd > kRounds1) return;
    sington->roundNum = rd;
    const SaveData& sv = sington->mysaveData;
    // Round 1 is open from the start; a later one needs the round before it cleared. With 4
    // cleared, round 5 opens and round 6 does not, since 4 is less than 5. A passed chapter opens
    // everything.
    if (rd != 1 && !sv.ifPassCom_1 && sv.unlock_sc1_lv1 < rd - 1) {
        lockedRound(1, rd);
        return;
    }
    sington->roundMod = roundModOf(1, rd);
    // True when this is the first round not yet cleared: with 4 cleared, round 5 is new and a
    // replay of round 3 is not.
    sington->ifGameNew = sv.unlock_sc1_lv1 == rd - 1;
    openWarConfig();
    sington->ifBackRd = true;
}

void UISetting::ACl_Sc2_Rd(int rd) {
    sington = SingtonData::getInstance();
    sington->sceneNum = 2;
    playSound(43);
    // Chapter 2 has rounds 1 to 35 only: a number outside them opens nothing
    // (a closed chapter would otherwise let round 0 through).
    if (rd < 1 || rd > kRounds2) return;
    sington->roundNum = rd;
    sington->roundMod = roundModOf(2, rd);
    const SaveData& sv = sington->mysaveData;
    // Round 1 has no exception here, unlike chapter 1: a negative count means the chapter is
    // closed and locks it too, while 0 opens it.
    if (!sv.ifPassCom_2 && sv.unlock_sc2_lv1 < rd - 1) {
        lockedRound(2, rd);
        return;
    }
    sington->ifGameNew = rd == sv.unlock_sc2_lv1 + 1;
    openWarConfig();
    sington->ifBackRd = true;
}

// A negative count asks for the first chapter to be passed. Otherwise the text names the round
// tapped and the next one to clear: with 4 cleared, tapping 8 asks for round 5. The label is
// filled before showNotice brings it up.
void UISetting::lockedRound(int chapter, int rd) {
    const SaveData& sv = sington->mysaveData;
    const int cleared = chapter == 1 ? sv.unlock_sc1_lv1 : sv.unlock_sc2_lv1;
    const std::string c = std::to_string(chapter);
    const std::string words = cleared < 0 ? "通关第一章后开放第二章"
                                          : "第" + c + "-" + std::to_string(rd) + "关未解锁，请先通关第" + c + "-" +
                                                std::to_string(cleared + 1) + "关";
    engine::setLabel(mapLock, words);
    showNotice(mapLock);
}

void UISetting::showUI_rd() {
    sington = SingtonData::getInstance();
    const int chapter = sington->sceneNum;
    // Marks the button of the current chapter and unmarks the other. If sceneNum is neither 1 nor
    // 2, both end up unmarked and no map is drawn.
    for (auto [button, c] : {std::pair{&btnSc1, 1}, std::pair{&btnSc2, 2}})
        if (engine::GameObject* b = button->get())
            if (engine::Transform* sel = b->transform()->find("sel")) sel->gameObject()->setActive(chapter == c);
    if (chapter == 1 || chapter == 2) drawChapter(chapter);
}

// Draws from a clean state, as the objects still hold the last drawing: rings and stars are
// cleared, then the base look is set, then progress is laid over it. n is the number of rounds
// cleared, so it is also the index of the next round.
void UISetting::drawChapter(int chapter) {
    const SaveData& sv = sington->mysaveData;
    const bool one = chapter == 1;
    const int rounds = one ? kRounds1 : kRounds2;
    const int n = one ? sv.unlock_sc1_lv1 : sv.unlock_sc2_lv1;
    const bool passed = one ? sv.ifPassCom_1 : sv.ifPassCom_2;
    const auto& nodes = one ? lsCry_sc1 : lsCry_sc2;
    const auto& lines = one ? lsXian_sc1 : lsXian_sc2;
    const auto& rings = one ? lsQuan_sc1 : lsQuan_sc2;
    const auto& hard = one ? sv.unlock_sc1_lv2 : sv.unlock_sc2_lv2;
    const auto& hell = one ? sv.unlock_sc1_lv3 : sv.unlock_sc2_lv3;
    const auto& mods = modList(chapter);
    // Nodes beyond the kind list fall back to kind 1.
    auto kind = [&mods](int i) { return i < static_cast<int>(mods.size()) ? mods[static_cast<std::size_t>(i)] : 1; };
    auto ring = [&rings](int i) { return at(rings, i); };
    auto showRing = [&ring](int i) {
        if (engine::GameObject* r = ring(i)) r->setActive(true);
    };
    auto lightLine = [](engine::Image* line, bool lit) {
        if (!line) return;
        line->setSprite(lit ? GameData::cry_xian_on : GameData::cry_xian_off);
        line->transform()->setLocalScale({1, lit ? 1.0f : 0.5f, 1});
    };

    // 1. No ring, every star dark.
    for (const auto& r : rings)
        if (r) r->setActive(false);
    for (const auto& node : nodes)
        for (int k = 0; k < 3; ++k) setStar(node.get(), k, false);

    bool stars = true;
    // A passed chapter ignores n and shows no ring, because there is no next round to point at.
    if (passed) {
        // 2. Everything lit.
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            if (engine::Image* node = at(nodes, i)) node->setSprite(CommonSet::cryLogo_on(kind(i)));
            setStar(at(nodes, i), 0, true);
        }
        for (const auto& line : lines) lightLine(line.get(), true);
    } else {
        // 3. Everything dark, lines at half height.
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i)
            if (engine::Image* node = at(nodes, i)) node->setSprite(CommonSet::cryLogo_off(kind(i)));
        for (const auto& line : lines) lightLine(line.get(), false);
        if (n <= 0) {
            // With nothing cleared the ring stands on round 1. A negative count in chapter 2 means
            // it is still closed, so no ring appears there.
            if (one || n == 0) showRing(0);
            stars = false;
        } else {
            // 4. Cleared rounds and the lines after them lit; the ring on the next round.
            const int lit = std::min(n, rounds);
            for (int i = 0; i < lit; ++i) {
                if (engine::Image* node = at(nodes, i)) node->setSprite(CommonSet::cryLogo_on(kind(i)));
                setStar(at(nodes, i), 0, true);
                lightLine(at(lines, i), true);
            }
            engine::Image* last = at(lines, n - 1);
            xianEff* pulse = last ? last->getComponent<xianEff>() : nullptr;
            // After a fresh win the line into the next round plays its shine and is handed the
            // ring. Clearing the flag makes that happen once; later drawings show the ring
            // directly. If the line has no such effect, the flag stays set and the ring appears at
            // once.
            if (sington->ifShowXianEff && pulse) {
                pulse->startShine(ring(n));
                sington->ifShowXianEff = false;
            } else {
                showRing(n);
            }
        }
    }
    // Rounds not open yet carry a lock.
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        engine::Image* node = at(nodes, i);
        engine::Transform* lock = node ? node->transform()->find("lock") : nullptr;
        // n >= i covers the cleared rounds and the next one: with 4 cleared, indexes 0 to 4 are
        // open and the lock starts at round 6.
        const bool open = passed || (one && i == 0) || (n >= 0 && n >= i);
        if (lock) lock->gameObject()->setActive(!open);
    }
    // 5. Hard and hell stars of the rounds cleared on them.
    if (stars) {
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            // The value 2 alone lights a star; other states leave it dark from the clearing above.
            if (stateAt(hard, i) == 2) setStar(at(nodes, i), 1, true);
            if (stateAt(hell, i) == 2) setStar(at(nodes, i), 2, true);
        }
    }
    // Scrolls the map strip to the level last played.
    adapPos();
}

void UISetting::adapPos() {
    sington = SingtonData::getInstance();
    const int chapter = sington->sceneNum == 1 ? 1 : 2;
    const ObjRef& strip = chapter == 1 ? rdAll_sc1 : rdAll_sc2;
    if (!strip) return;
    engine::Transform* t = strip->transform();
    engine::Vec3 p = t->localPosition();
    // Moving the strip left brings later rounds into view, hence the minus sign. Only x changes,
    // so the strip keeps its height.
    p.x = -scrollOffset(chapter, sington->mysaveData.LaseRoundNum);
    t->setLocalPosition(p);
}
