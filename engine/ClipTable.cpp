#include "engine/ClipTable.h"

#include <charconv>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitCommas(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        out.push_back(trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

template <class T> bool parseNumber(std::string_view s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

ClipTable ClipTable::parse(std::string_view text, const std::string& tableName) {
    ClipTable t;
    t.name_ = tableName;
    int lineNo = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view raw =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const auto cells = splitCommas(line);
        Clip c;
        const bool ok = (cells.size() == 2 || cells.size() == 3) && !cells[0].empty() &&
                        parseNumber(cells[1], c.seconds) && c.seconds >= 0 &&
                        (cells.size() == 2 || (parseNumber(cells[2], c.repeat) && c.repeat >= 1));
        if (!ok)
            throw ResourceError(pathOf(tableName) + ".csv",
                                "clip table line " + std::to_string(lineNo) + " \"" + std::string(line) +
                                    "\" (expected clip,seconds[,repeat])");
        t.clips_[std::string(cells[0])] = c;
    }
    return t;
}

const ClipTable::Clip* ClipTable::find(std::string_view clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? nullptr : &it->second;
}

const ClipTable& ClipTable::Cache::get(const std::string& tableName, const std::string& askedBy) {
    if (auto it = tables_.find(tableName); it != tables_.end()) return *it->second;
    const std::string text = engine_.resources().requireText(pathOf(tableName), askedBy);
    auto table = std::make_unique<ClipTable>(parse(text, tableName));
    return *tables_.emplace(tableName, std::move(table)).first->second;
}

const ClipTable& ClipTable::load(Engine& e, const std::string& tableName, const std::string& askedBy) {
    return e.service<Cache>().get(tableName, askedBy);
}

}  // namespace engine
