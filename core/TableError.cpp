/*
 * Builds the message once, at construction, while the parts stay readable through the accessors.
 */
#include "core/TableError.h"

#include <utility>

// The base class is initialised first, so compose reads the strings before the members move them
// away.
TableError::TableError(std::string table, int line, std::string row, std::string column,
                       const std::string& what)
    : std::runtime_error(compose(table, line, row, column, what)),
      table_(std::move(table)),
      line_(line),
      row_(std::move(row)),
      column_(std::move(column)) {}

std::string TableError::compose(const std::string& table, int line, const std::string& row,
                                const std::string& column, const std::string& what) {
    std::string s = "table \"" + table + "\"";
    if (line > 0) s += ", line " + std::to_string(line);
    if (!row.empty()) s += ", row \"" + row + "\"";
    if (!column.empty()) s += ", column \"" + column + "\"";
    return s + ": " + what;
}
