/*
 * Turns CSV text into a list of sounds plus an index from clip name to list position. parse checks
 * each line in full before adding it, and the first bad line throws, so a caller gets a whole
 * table or none. find goes through the index, and one shared list translates kinds to names and
 * back.
 */
#include "engine/SoundTable.h"

#include "engine/CsvLine.h"
#include "engine/ResourceError.h"

namespace engine {

namespace {

using K = SoundTable::Kind;

constexpr std::pair<K, const char*> kKinds[] = {
    {K::Button, "button"}, {K::Click, "click"},     {K::Coin, "coin"},       {K::Hit, "hit"},
    {K::Slash, "slash"},   {K::Explosion, "explosion"}, {K::Magic, "magic"}, {K::Zap, "zap"},
    {K::Summon, "summon"}, {K::Victory, "victory"}, {K::Defeat, "defeat"},   {K::Hurt, "hurt"},
    {K::Card, "card"},     {K::Whoosh, "whoosh"},   {K::Build, "build"},     {K::Reward, "reward"},
    {K::Crystal, "crystal"}, {K::Freeze, "freeze"}, {K::Music, "music"},
};

}  // namespace

bool SoundTable::parseKind(std::string_view name, Kind& out) { return csv::byName(kKinds, name, out); }

const char* SoundTable::kindName(Kind k) { return csv::nameOf(kKinds, k); }

SoundTable SoundTable::parse(std::string_view text, const std::string& tableName) {
    SoundTable t;
    bool header = true;
    csv::forEachLine(text, [&](int lineNo, std::string_view line) {
        const auto cells = csv::splitCommas(line);
        auto fail = [&](const std::string& why) {
            throw ResourceError(tableName + ".csv", "", csv::lineForError(lineNo, line) + " (" + why + ")");
        };
        if (header) {
            header = false;
            // Only the first header cell is compared.
            if (cells.empty() || cells[0] != "clip") fail("expected the header clip,kind,pitch");
            return;
        }
        if (cells.size() < 2 || cells.size() > 3 || cells[0].empty()) fail("expected clip,kind[,pitch]");
        Sound s;
        s.clip = std::string(cells[0]);
        if (!parseKind(cells[1], s.kind)) fail("unknown kind");
        // With no third cell, or an empty one, pitch keeps its default of 1.
        if (cells.size() == 3 && !cells[2].empty() &&
            (!csv::parseNumber(cells[2], s.pitch) || s.pitch < 0.25f || s.pitch > 4))
            fail("pitch is not a number in [0.25, 4]");
        if (t.index_.count(s.clip) != 0) fail("clip listed twice");
        // The size before push_back is the position this sound will take, and the name is read
        // here before the move below. Positions, unlike pointers, stay right when the vector
        // grows.
        t.index_.emplace(s.clip, t.sounds_.size());
        t.sounds_.push_back(std::move(s));
    });
    return t;
}

// The pointer leads into the table's own list, so it must not outlive the table.
const SoundTable::Sound* SoundTable::find(std::string_view clip) const {
    auto it = index_.find(clip);
    return it == index_.end() ? nullptr : &sounds_[it->second];
}

}  // namespace engine
