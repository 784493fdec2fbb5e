#pragma once
// One configuration table in memory: text cells addressed by row id (the "ID"
// column) and column key. Built by ExcelData; read-only afterwards.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ExcelTable {
public:
    ExcelTable() = default;

    const std::string& name() const { return name_; }
    bool empty() const { return rowIds_.empty() && columns_.empty(); }

    bool hasRow(std::string_view id) const;
    bool hasRow(int id) const;
    bool hasColumn(std::string_view key) const;

    // The cell text; throws TableError for an unknown row or column.
    const std::string& cell(std::string_view id, std::string_view key) const;
    const std::string& cell(int id, std::string_view key) const;

    // The cell as a number: the empty text is 0, anything else must be a whole
    // number (or a decimal number for cellFloat); throws TableError otherwise.
    int cellInt(std::string_view id, std::string_view key) const;
    int cellInt(int id, std::string_view key) const;
    float cellFloat(std::string_view id, std::string_view key) const;
    float cellFloat(int id, std::string_view key) const;

    // Row ids in the order of their first data line, each once.
    const std::vector<std::string>& rowIds() const { return rowIds_; }
    // Column keys in file order, each once.
    const std::vector<std::string>& columns() const { return columns_; }
    // 1-based text line that holds a row (the later line for a repeated id).
    int lineOf(std::string_view id) const;

    // Strict conversions used for cells: false when the text is not a number.
    static bool toInt(std::string_view text, int& out);
    static bool toFloat(std::string_view text, float& out);

private:
    friend class ExcelData;

    struct StrHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, size_t, StrHash, std::equal_to<>>;

    size_t rowIndex(std::string_view id, std::string_view key) const;
    size_t columnIndex(std::string_view id, std::string_view key) const;

    std::string name_;
    std::vector<std::string> columns_;
    std::vector<std::string> rowIds_;
    Index columnIndex_;                     // key -> index into a row's cells (later column wins)
    Index rowIndex_;                        // id -> index into rows_ (later line wins)
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> rowLines_;
};
