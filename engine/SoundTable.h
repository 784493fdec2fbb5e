#pragma once
// How each sound clip sounds when the game ships no sound file for it:
// "assets/sounds.csv", one clip a line: `clip,kind,pitch`. `kind` is one of the
// Kind names below; `pitch` scales the kind's notes (default 1). Blank lines and
// lines starting with '#' are skipped; the first line names the columns.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundTable {
public:
    enum class Kind : std::uint8_t {
        Button, Click, Coin, Hit, Slash, Explosion, Magic, Zap, Summon, Victory, Defeat, Hurt, Card, Whoosh,
        Build, Reward, Crystal, Freeze, Music
    };
    struct Sound {
        std::string clip;
        Kind kind = Kind::Button;
        float pitch = 1;
    };

    // Parses `text`; a malformed line throws ResourceError naming the table and line.
    static SoundTable parse(std::string_view text, const std::string& tableName);
    static constexpr const char* kPath = "assets/sounds";

    const Sound* find(std::string_view clip) const;
    const std::vector<Sound>& sounds() const { return sounds_; }

    static bool parseKind(std::string_view name, Kind& out);
    static const char* kindName(Kind k);

private:
    std::vector<Sound> sounds_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace engine
