#pragma once
// A configuration-table failure: names the table and, where known, the line,
// the row id and the column involved.
#include <stdexcept>
#include <string>

class TableError : public std::runtime_error {
public:
    TableError(std::string table, int line, std::string row, std::string column, const std::string& what);

    const std::string& table() const { return table_; }
    int line() const { return line_; }  // 1-based line of the text, 0 when not tied to a line
    const std::string& row() const { return row_; }
    const std::string& column() const { return column_; }

private:
    static std::string compose(const std::string& table, int line, const std::string& row,
                               const std::string& column, const std::string& what);

    std::string table_;
    int line_ = 0;
    std::string row_;
    std::string column_;
};
