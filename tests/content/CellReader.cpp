/*
 * Turns table cells into typed values and appends a text to the caller's problem list when that
 * fails. The typed readers go through text(), which goes through row(), so a missing row or column
 * is reported once and comes back as an empty optional. Callers test the optional and carry on.
 */
#include "CellReader.h"

bool CellReader::row(int id) {
    if (table_.hasRow(id)) return true;
    problem(name_ + " row " + std::to_string(id) + ": missing");
    return false;
}

std::optional<std::string> CellReader::text(int id, std::string_view key) {
    if (!row(id)) return std::nullopt;
    if (!table_.hasColumn(key)) {
        problem(id, key, "column missing");
        return std::nullopt;
    }
    return table_.cell(id, key);
}

std::optional<int> CellReader::integer(int id, std::string_view key) {
    std::optional<std::string> t = text(id, key);
    if (!t) return std::nullopt;
    if (t->empty()) return 0;
    int v = 0;
    if (!ExcelTable::toInt(*t, v)) {
        problem(id, key, "\"" + *t + "\" is not a whole number");
        return std::nullopt;
    }
    return v;
}

std::optional<float> CellReader::number(int id, std::string_view key) {
    std::optional<std::string> t = text(id, key);
    if (!t) return std::nullopt;
    if (t->empty()) return 0.0f;
    float v = 0;
    if (!ExcelTable::toFloat(*t, v)) {
        problem(id, key, "\"" + *t + "\" is not a number");
        return std::nullopt;
    }
    return v;
}

void CellReader::chinese(int id, std::string_view key) {
    std::optional<std::string> t = text(id, key);
    // An absent cell was already reported by text(), so it adds nothing here. An empty cell fails,
    // since it holds no non-ASCII byte.
    if (t && !hasNonAscii(*t)) problem(id, key, "\"" + *t + "\" is not a Chinese display text");
}

void CellReader::problem(int id, std::string_view key, const std::string& what) {
    problems_.push_back(name_ + " row " + std::to_string(id) + " column " + std::string(key) + ": " + what);
}

void CellReader::problem(const std::string& what) { problems_.push_back(what); }

bool CellReader::hasNonAscii(std::string_view s) {
    // In UTF-8 the bytes of a non-ASCII character are 0x80 or above. The cast matters where char
    // is signed, as such bytes would compare as negative.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}
