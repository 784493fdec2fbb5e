#pragma once
// The shipped configuration tables, read from the content folder (CL_CONTENT_DIR,
// else the current folder) and parsed by ExcelData, with their raw texts for
// format checks. Tests may replace a table's text to see what a checker says.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExcelTable.h"

class ContentTables {
public:
    // The sixteen resource names, in load order.
    static const std::vector<std::string>& names();

    // Reads and parses every table; a missing file or a parse failure is
    // recorded in loadProblems() and leaves that table empty.
    static ContentTables loadShipped();

    const ExcelTable& table(const std::string& name) const;
    const std::string& text(const std::string& name) const;
    const std::vector<std::string>& loadProblems() const { return loadProblems_; }

    // Replaces one table's text and parses it again (for tests of the checks).
    void setText(const std::string& name, std::string text);
    // Removes the data line whose "ID" cell is `id`; false when there is none.
    bool removeRow(const std::string& name, std::string_view id);
    // Replaces the cell of column `key` on the data line of `id`; false when missing.
    bool replaceCell(const std::string& name, std::string_view id, std::string_view key, std::string_view cell);

private:
    void parseOne(const std::string& name);

    std::map<std::string, std::string> texts_;
    std::map<std::string, ExcelTable> tables_;
    std::vector<std::string> loadProblems_;
};
