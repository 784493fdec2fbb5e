/*
 * Answers questions about a loaded table: whether a row or column exists, and what a cell holds as
 * text or number. Lookups go through the two index maps, and cell joins the positions they return.
 * The number readers take the text from cell and convert it with parseNumber, and a failure
 * becomes a TableError that names the table, row and column. Overloads with an int id turn it into
 * text and forward.
 */
#include "core/ExcelTable.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "core/TableError.h"

namespace {

// Ids are compared as text, so 7 finds the row "7" but not "07".
std::string idText(int id) { return std::to_string(id); }

// The empty text is 0; one sign at most: "+4" is 4, "+-4" and "++4" are not numbers.
template <class T> bool parseNumber(std::string_view text, T& out) {
    if (text.empty()) {
        out = 0;
        return true;
    }
    // std::from_chars takes a minus but no plus, so the plus is removed by hand.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    }
    T v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Left-over characters mean failure, so "12a" is no number and "1.5" is no int. On failure out
    // keeps its old value.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    // std::from_chars also reads "inf" and "nan" as floating-point values; these are turned away
    // here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

template <class T>
T cellNumber(const ExcelTable& t, std::string_view id, std::string_view key, const char* what) {
    // An unknown row or column already throws in here, so the error below is about the cell's text
    // alone and can give its line.
    const std::string& text = t.cell(id, key);
    T v = 0;
    if (!parseNumber(text, v))
        throw TableError(t.name(), t.lineOf(id), std::string(id), std::string(key),
                         std::string(what) + ": \"" + text + "\"");
    return v;
}

}  // namespace

bool ExcelTable::hasRow(std::string_view id) const { return rowIndex_.find(id) != rowIndex_.end(); }

bool ExcelTable::hasRow(int id) const { return hasRow(idText(id)); }

bool ExcelTable::hasColumn(std::string_view key) const {
    return columnIndex_.find(key) != columnIndex_.end();
}

size_t ExcelTable::rowIndex(std::string_view id, std::string_view key) const {
    auto it = rowIndex_.find(id);
    if (it == rowIndex_.end())
        throw TableError(name_, 0, std::string(id), std::string(key), "no such row");
    return it->second;
}

size_t ExcelTable::columnIndex(std::string_view id, std::string_view key) const {
    auto it = columnIndex_.find(key);
    if (it == columnIndex_.end())
        throw TableError(name_, 0, std::string(id), std::string(key), "no such column");
    return it->second;
}

const std::string& ExcelTable::cell(std::string_view id, std::string_view key) const {
    // The column is looked up first, so when both are unknown the error names the column.
    size_t c = columnIndex(id, key);
    size_t r = rowIndex(id, key);
    // A reference into the table, valid as long as the table is neither changed nor destroyed.
    return rows_[r][c];
}

const std::string& ExcelTable::cell(int id, std::string_view key) const { return cell(idText(id), key); }

int ExcelTable::cellInt(std::string_view id, std::string_view key) const {
    return cellNumber<int>(*this, id, key, "not a whole number");
}

int ExcelTable::cellInt(int id, std::string_view key) const { return cellInt(idText(id), key); }

float ExcelTable::cellFloat(std::string_view id, std::string_view key) const {
    return cellNumber<float>(*this, id, key, "not a number");
}

float ExcelTable::cellFloat(int id, std::string_view key) const { return cellFloat(idText(id), key); }

// Returns 0 for an unknown id; real lines count from 1.
int ExcelTable::lineOf(std::string_view id) const {
    auto it = rowIndex_.find(id);
    return it == rowIndex_.end() ? 0 : rowLines_[it->second];
}

bool ExcelTable::toInt(std::string_view text, int& out) { return parseNumber(text, out); }

bool ExcelTable::toFloat(std::string_view text, float& out) { return parseNumber(text, out); }
