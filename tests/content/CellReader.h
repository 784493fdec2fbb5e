#pragma once
// Reads cells of one table for the content checks and writes a problem text
// naming the table, the row and the column when a cell is missing or malformed.
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExcelTable.h"

class CellReader {
public:
    CellReader(const ExcelTable& table, std::string name, std::vector<std::string>& problems)
        : table_(table), name_(std::move(name)), problems_(problems) {}

    // False (and a problem) when the row is missing.
    bool row(int id);
    // The cell, or nothing (and a problem) when the row or the column is missing.
    std::optional<std::string> text(int id, std::string_view key);
    // A whole number; the empty cell is 0.
    std::optional<int> integer(int id, std::string_view key);
    // A decimal number; the empty cell is 0.
    std::optional<float> number(int id, std::string_view key);
    // A display text: present, not empty, holding non-ASCII (Chinese) characters.
    void chinese(int id, std::string_view key);

    void problem(int id, std::string_view key, const std::string& what);
    void problem(const std::string& what);

    const ExcelTable& table() const { return table_; }

    static bool hasNonAscii(std::string_view s);

private:
    const ExcelTable& table_;
    std::string name_;
    std::vector<std::string>& problems_;
};
