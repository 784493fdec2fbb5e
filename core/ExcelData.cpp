/*
 * Turns comma-separated text into an ExcelTable in one pass. The text is cut into lines and cells,
 * each line is checked against the width of the key line, then the column index is built, and data
 * rows get their defaults and are filed under their id. The table fills a local object that is
 * returned at the end, so a malformed text throws TableError and never yields a half-built table.
 * LoadExcelFormCSV fetches the text asset and hands it to parse.
 */
#include "core/ExcelData.h"

#include <optional>
#include <vector>

#include "core/TableError.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The pieces are views into the source text, so that text must stay alive while they are used;
// parse copies them into strings.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        if (p == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, p - start));
        start = p + 1;
    }
}

constexpr std::string_view kIdKey = "ID";

}  // namespace

ExcelTable ExcelData::parse(std::string_view name, std::string_view text) {
    ExcelTable t;
    t.name_ = std::string(name);

    std::vector<std::string_view> lines = split(text, '\n');
    // The piece after the final line feed is empty and dropped. A last line
    // without a line feed is a data line like any other and is kept.
    if (!lines.empty() && trim(lines.back()).empty()) lines.pop_back();
    // Counted after the empty tail is dropped, so a final line feed does not pass for a third
    // line. A table without data rows is accepted.
    if (lines.size() < 3)
        throw TableError(t.name_, 0, "", "", "needs a key line, a title line and a default line");

    // The key line sets the width. Further cells in longer lines are ignored, shorter lines throw.
    const size_t c = split(lines[0], ',').size();
    std::vector<std::vector<std::string>> cells(lines.size());
    // The second line holds column titles for people: checked, never read.
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string_view> pieces = split(lines[i], ',');
        if (pieces.size() < c) {
            // Names the first column that has no cell: with 3 pieces it is the key at index 3. Row
            // 0 is already filled by then.
            std::string missing = i == 0 ? std::string() : cells[0][pieces.size()];
            throw TableError(t.name_, static_cast<int>(i + 1), "", missing,
                             "line has " + std::to_string(pieces.size()) + " cells, expected " +
                                 std::to_string(c));
        }
        cells[i].reserve(c);
        // Trimming here also removes the carriage return of files with Windows line ends.
        for (size_t j = 0; j < c; ++j) cells[i].emplace_back(trim(pieces[j]));
    }

    const std::vector<std::string>& keys = cells[0];
    const std::vector<std::string>& defaults = cells[2];
    for (size_t j = 0; j < c; ++j) {
        // A repeated key moves the index to the later column, while the key is listed once, at its
        // first place.
        auto [it, fresh] = t.columnIndex_.insert_or_assign(keys[j], j);
        if (fresh) t.columns_.push_back(keys[j]);
    }
    auto idIt = t.columnIndex_.find(kIdKey);
    if (idIt == t.columnIndex_.end()) throw TableError(t.name_, 1, "", std::string(kIdKey), "no \"ID\" column");
    const size_t idCol = idIt->second;

    for (size_t i = 3; i < lines.size(); ++i) {
        std::vector<std::string>& row = cells[i];
        // Defaults go in before the id is read, so an empty id cell takes the default line's id.
        for (size_t j = 0; j < c; ++j)
            if (row[j].empty()) row[j] = defaults[j];
        // A copy, because the row is moved away below while the id is still needed.
        const std::string id = row[idCol];
        auto found = t.rowIndex_.find(id);
        if (found == t.rowIndex_.end()) {
            // The index is taken before the row is appended, so rows_.size() is the place the row
            // will get. rowIds_, rows_ and rowLines_ grow together and share that index.
            t.rowIndex_.emplace(id, t.rows_.size());
            t.rowIds_.push_back(id);
            t.rows_.push_back(std::move(row));
            t.rowLines_.push_back(static_cast<int>(i + 1));
        } else {
            // A repeated id: the later line wins.
            t.rows_[found->second] = std::move(row);
            t.rowLines_[found->second] = static_cast<int>(i + 1);
        }
    }
    return t;
}

void ExcelData::LoadExcelFormCSV(const std::string& cfgName, ExcelTable& table) {
    std::optional<std::string> text = engine::Engine::current().resources().loadText("Text/" + cfgName);
    if (!text) throw TableError(cfgName, 0, "", "", "missing resource \"Text/" + cfgName + "\"");
    // Assigned only after parse succeeds, so on an error the caller's table keeps its former
    // content.
    table = parse(cfgName, *text);
}
