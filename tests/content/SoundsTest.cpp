// Every clip the sound player can play has its own sound in "assets/sounds.csv",
// and no two clips sound alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "core/AudioManager.h"
#include "engine/ResourceError.h"
#include "engine/Resources.h"
#include "engine/SoundTable.h"

namespace {

// Reads the table straight from the content folder, without starting an engine. getenv gives null
// when CL_CONTENT_DIR is unset, so an empty text takes its place and locateContentDir has to find
// the folder.
engine::SoundTable shippedSounds() {
    const char* dir = std::getenv("CL_CONTENT_DIR");
    const engine::Resources res(engine::Resources::locateContentDir(dir ? dir : ""));
    return engine::SoundTable::parse(res.requireText(engine::SoundTable::kPath, "SoundsTest"),
                                     engine::SoundTable::kPath);
}

TEST(ShippedSounds, EveryPlayableClipHasASound) {
    const engine::SoundTable t = shippedSounds();
    std::string missing;
    // Bank slots count from 1. A slot for which bank1Sounds is false needs no row in the table.
    for (int n = 1; n <= AudioManager::kBank1Slots; ++n)
        if (AudioManager::bank1Sounds(n) && !t.find(AudioManager::bank1Clip(n))) missing += " " + AudioManager::bank1Clip(n);
    for (int n = 1; n <= AudioManager::kBank2Slots; ++n)
        if (AudioManager::bank2Sounds(n) && !t.find(AudioManager::bank2Clip(n))) missing += " " + AudioManager::bank2Clip(n);
    // Music clips count from 0, unlike the bank slots.
    for (int i = 0; i < 5; ++i)
        if (!t.find(AudioManager::musicClip(i))) missing += " " + AudioManager::musicClip(i);
    EXPECT_TRUE(missing.empty()) << "clips without a sound:" << missing;
}

TEST(ShippedSounds, NoTwoClipsSoundAlikeAndTheKeyUsesFit) {
    const engine::SoundTable t = shippedSounds();
    // Holds kind and pitch in hundredths. Rounding makes close pitches equal: 1.50 and 1.504 both
    // give 150 and, within one kind, count as the same sound.
    std::set<std::pair<int, int>> seen;
    for (const auto& s : t.sounds())
        EXPECT_TRUE(seen.emplace(int(s.kind), int(std::lround(s.pitch * 100))).second) << s.clip << " sounds like another clip";
    using K = engine::SoundTable::Kind;
    const std::pair<int, K> uses[] = {{25, K::Button}, {26, K::Click}, {38, K::Coin}, {14, K::Victory},
                                      {15, K::Defeat}, {17, K::Summon}, {71, K::Reward}};
    for (const auto& [n, kind] : uses) {
        const auto* s = t.find(AudioManager::bank1Clip(n));
        // Stops the test before a null row is read below.
        ASSERT_NE(s, nullptr) << n;
        EXPECT_EQ(s->kind, kind) << AudioManager::bank1Clip(n) << " is " << engine::SoundTable::kindName(s->kind);
    }
}

// The refused texts hold an unknown kind, a pitch of 9, a clip listed twice, and rows without a
// heading line.
TEST(SoundTableParse, RefusesBadLines) {
    const char* bad[] = {"clip,kind,pitch\nSound/a,boom\n", "clip,kind,pitch\nSound/a,hit,9\n",
                         "clip,kind,pitch\nSound/a,hit\nSound/a,coin\n", "Sound/a,hit\n"};
    for (const char* text : bad) EXPECT_THROW(engine::SoundTable::parse(text, "t"), engine::ResourceError) << text;
    // Note lines and blank lines are skipped, and the pitch may be left out, as for Sound/a.
    const auto t = engine::SoundTable::parse("clip,kind,pitch\n# note\nSound/a,coin\n\nSound/b,hit,1.5\n", "t");
    ASSERT_NE(t.find("Sound/b"), nullptr);
    // 1.5 is exact in binary, so plain equality holds.
    EXPECT_EQ(t.find("Sound/b")->pitch, 1.5f);
    EXPECT_EQ(t.find("Sound/a")->kind, engine::SoundTable::Kind::Coin);
    EXPECT_EQ(t.find("Sound/c"), nullptr);
}

}  // namespace
