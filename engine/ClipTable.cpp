/*
 * Reads clip durations from comma-separated text and keeps each loaded table in a per-engine
 * cache. A load goes through the cache, which fetches and parses the text only the first time a
 * table is asked for.
 */
#include "engine/ClipTable.h"

#include "engine/CsvLine.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace engine {

ClipTable ClipTable::parse(std::string_view text, const std::string& tableName) {
    ClipTable t;
    t.name_ = tableName;
    csv::forEachLine(text, [&](int lineNo, std::string_view line) {
        const auto cells = csv::splitCommas(line);
        Clip c;
        // An omitted third cell keeps repeat at 1, but an empty one, as in "run,1.5,", is an
        // error. The >= 0 test also turns away a parsed nan.
        const bool ok = (cells.size() == 2 || cells.size() == 3) && !cells[0].empty() &&
                        csv::parseNumber(cells[1], c.seconds) && c.seconds >= 0 &&
                        (cells.size() == 2 || (csv::parseNumber(cells[2], c.repeat) && c.repeat >= 1));
        if (!ok)
            throw ResourceError(pathOf(tableName) + ".csv", "",
                                csv::lineForError(lineNo, line) + " (expected clip,seconds[,repeat])");
        // A repeated clip name replaces the earlier entry.
        t.clips_[std::string(cells[0])] = c;
    });
    return t;
}

const ClipTable::Clip* ClipTable::find(std::string_view clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? nullptr : &it->second;
}

const ClipTable& ClipTable::Cache::get(const std::string& tableName, const std::string& askedBy) {
    if (auto it = tables_.find(tableName); it != tables_.end()) return *it->second;
    const std::string text = engine_.resources().requireText(pathOf(tableName), askedBy);
    std::unique_ptr<ClipTable> table;
    try {
        table = std::make_unique<ClipTable>(parse(text, tableName));
    } catch (const ResourceError& e) {
        // The parser does not know who asked, so the name is added here.
        throw e.withAsker(askedBy);
    }
    // Reached only after a successful parse, so a failed load is tried again on the next call.
    return *tables_.emplace(tableName, std::move(table)).first->second;
}

const ClipTable& ClipTable::load(Engine& e, const std::string& tableName, const std::string& askedBy) {
    return e.service<Cache>().get(tableName, askedBy);
}

}  // namespace engine
