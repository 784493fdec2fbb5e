/*
 * Reads one CSV file per table name and keeps two maps under the same keys: the raw text and the
 * table parsed from it. Parsing goes through parseOne, both at loading and after an edit, so the
 * table follows its text. Row and cell edits cut the text into lines, change one of them, join the
 * lines again and hand the result to setText. A missing file or a TableError does not stop the
 * load but adds a line to the list of problems.
 */
#include "ContentTables.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ExcelData.h"
#include "core/TableError.h"

namespace {

std::filesystem::path contentDir() {
    const char* dir = std::getenv("CL_CONTENT_DIR");
    // An empty variable counts as unset; the pointer is tested first because getenv gives null for
    // an unset name.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// Keeps the empty piece after a final newline: "a\nb\n" gives "a", "b" and "", so joinLines gives
// back exactly the same text.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = text.find('\n', start);
        if (p == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // getline yields nothing after a final comma, so "5,a," would give two cells; this adds the
    // empty third, which keeps the column count when the line is joined again.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace

const std::vector<std::string>& ContentTables::names() {
    static const std::vector<std::string> all = {
        "heroData", "stsData",   "skillData", "shopConfig", "languageConfig", "sanOneData",
        "roundCfg", "roundData", "guaiData",  "kapaiData",  "CardData",       "shopDay",
        "paoCfg",   "qianData",  "EquipsData", "upGold"};
    return all;
}

ContentTables ContentTables::loadShipped() {
    ContentTables t;
    const std::filesystem::path dir = contentDir() / "Text";
    for (const std::string& name : names()) {
        std::ifstream in(dir / (name + ".csv"), std::ios::binary);
        if (!in) {
            t.loadProblems_.push_back(name + ": file " + (dir / (name + ".csv")).string() + " is missing");
            // Both maps get an entry even without a file, because table() and text() use at(),
            // which throws for an unknown key.
            t.texts_[name] = "";
            t.tables_[name] = ExcelTable();
            continue;
        }
        std::ostringstream buf;
        buf << in.rdbuf();
        t.texts_[name] = buf.str();
        t.parseOne(name);
    }
    return t;
}

void ContentTables::parseOne(const std::string& name) {
    try {
        tables_[name] = ExcelData::parse(name, texts_.at(name));
    } catch (const TableError& e) {
        loadProblems_.push_back(name + ": " + e.what());
        // When parse throws, nothing is assigned, so without this line the table of the previous
        // text would remain after a setText.
        tables_[name] = ExcelTable();
    }
}

const ExcelTable& ContentTables::table(const std::string& name) const { return tables_.at(name); }

const std::string& ContentTables::text(const std::string& name) const { return texts_.at(name); }

void ContentTables::setText(const std::string& name, std::string text) {
    texts_[name] = std::move(text);
    parseOne(name);
}

bool ContentTables::removeRow(const std::string& name, std::string_view id) {
    std::vector<std::string> lines = splitLines(texts_.at(name));
    // The comma makes the whole first cell match: "1," fits "1,x" but not "10,x".
    const std::string prefix = std::string(id) + ",";
    // The first three lines are headers, so the search starts at index 3 and cannot take one of
    // them for a row.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (lines[i].rfind(prefix, 0) == 0) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            setText(name, joinLines(lines));
            return true;
        }
    }
    return false;
}

bool ContentTables::replaceCell(const std::string& name, std::string_view id, std::string_view key,
                                std::string_view cell) {
    std::vector<std::string> lines = splitLines(texts_.at(name));
    if (lines.size() < 4) return false;
    const std::vector<std::string> keys = splitCells(lines[0]);
    // The size serves as "not found", since no column has that index.
    std::size_t col = keys.size();
    for (std::size_t j = 0; j < keys.size(); ++j)
        if (keys[j] == key) col = j;
    if (col == keys.size()) return false;
    const std::string prefix = std::string(id) + ",";
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (lines[i].rfind(prefix, 0) != 0) continue;
        std::vector<std::string> cells = splitCells(lines[i]);
        // A row shorter than the header has no such cell; returning here leaves the text
        // untouched.
        if (col >= cells.size()) return false;
        cells[col] = std::string(cell);
        std::string joined;
        for (std::size_t j = 0; j < cells.size(); ++j) joined += (j ? "," : "") + cells[j];
        lines[i] = joined;
        setText(name, joinLines(lines));
        return true;
    }
    return false;
}
