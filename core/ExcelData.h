#pragma once
// Parser of the comma-separated configuration tables: first line column keys,
// second line titles for people (ignored), third line defaults for empty cells,
// then data rows keyed by the "ID" column. No quoting.
#include <string>
#include <string_view>

#include "core/ExcelTable.h"

class ExcelData {
public:
    // Loads the text asset "Text/" + cfgName and parses it into `table`.
    // Throws TableError (the asset is missing or malformed).
    static void LoadExcelFormCSV(const std::string& cfgName, ExcelTable& table);

    // Parses a table from its text; `name` is used in error messages.
    static ExcelTable parse(std::string_view name, std::string_view text);
};
