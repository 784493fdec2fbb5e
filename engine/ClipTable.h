#pragma once
// Durations of the skeletal clips of one template, read from
// "assets/clips/<table>.csv". One clip a line: `clip,seconds[,repeat]`
// (UTF-8 names; `repeat` is the clip's own run count, 1 when left out).
// Blank lines and lines starting with '#' are skipped.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class ClipTable {
public:
    struct Clip {
        double seconds = 0;
        int repeat = 1;
    };

    // Parses `text`; a malformed line throws ResourceError naming the table and line.
    static ClipTable parse(std::string_view text, const std::string& tableName);
    // The engine's cached copy of a table; a missing, unreadable or malformed
    // file throws ResourceError naming the path, `askedBy` and what is wrong.
    static const ClipTable& load(Engine& e, const std::string& tableName, const std::string& askedBy);
    static std::string pathOf(const std::string& tableName) { return "assets/clips/" + tableName; }

    const std::string& name() const { return name_; }
    const Clip* find(std::string_view clip) const;
    std::size_t size() const { return clips_.size(); }

    // Per-engine cache of loaded tables.
    class Cache {
    public:
        explicit Cache(Engine& e) : engine_(e) {}
        const ClipTable& get(const std::string& tableName, const std::string& askedBy);

    private:
        Engine& engine_;
        std::map<std::string, std::unique_ptr<ClipTable>, std::less<>> tables_;
    };

private:
    std::string name_;
    std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace engine
