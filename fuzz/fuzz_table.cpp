// The table parser: ExcelData::parse under the name of one of the game's
// tables, then every cell through the typed readers. Failures must be
// TableError naming the table.
//
// Input: one byte choosing the table name, then the table text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ExcelData.h"
#include "core/TableError.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The first input byte picks an entry modulo 16, so 18 gives "skillData". Reordering or resizing
// the list changes which table a stored input tests.
constexpr std::string_view kNames[] = {"heroData",   "stsData",    "skillData",      "shopConfig",
                                       "languageConfig", "sanOneData", "roundCfg",   "roundData",
                                       "guaiData",   "kapaiData",  "CardData",       "shopDay",
                                       "paoCfg",     "qianData",   "EquipsData",     "upGold"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips one optional sign and a run of digits; the number of digits.
std::size_t signedDigits(std::string_view& s) {
    // The sign is consumed even when no digit follows; the result is then 0, which callers treat
    // as no number.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    std::size_t n = 0;
    while (n < s.size() && isDigit(s[n])) ++n;
    s.remove_prefix(n);
    return n;
}

// The texts the typed readers may accept: [+-]digits, and for decimals
// [+-](digits[.digits] | .digits)([eE][+-]digits).
bool looksWhole(std::string_view s) { return signedDigits(s) > 0 && s.empty(); }

// For "-.5e+3" the sign goes first with n = 0, the fraction raises n to 1, and the exponent takes
// "+3", leaving nothing over. A lone "." fails because n stays 0, and "1e" fails for want of
// exponent digits.
bool looksDecimal(std::string_view s) {
    std::size_t n = signedDigits(s);
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        while (!s.empty() && isDigit(s.front())) {
            s.remove_prefix(1);
            ++n;
        }
    }
    if (n == 0) return false;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        if (signedDigits(s) == 0) return false;
    }
    return s.empty();
}

void readEveryCell(const ExcelTable& t, std::string_view name, int lines) {
    for (const std::string& id : t.rowIds()) {
        fuzz::check(t.hasRow(id), "a listed row is not there");
        const int line = t.lineOf(id);
        fuzz::check(line >= 4 && line <= lines, "a row on an impossible line");
        for (const std::string& key : t.columns()) {
            fuzz::check(t.hasColumn(key), "a listed column is not there");
            const std::string& text = t.cell(id, key);
            try {
                (void)t.cellInt(id, key);
                // An empty cell may be read without an error. A failed check aborts the process
                // and does not throw, so the handler below cannot swallow it.
                fuzz::check(text.empty() || looksWhole(text), "a whole number read from a text that is none");
            } catch (const TableError& e) {
                fuzz::check(e.table() == name && e.line() == line, "a cell error names the wrong place");
            }
            // A separate try, so a cell refused as a whole number is still read as a decimal.
            try {
                (void)t.cellFloat(id, key);
                fuzz::check(text.empty() || looksDecimal(text), "a number read from a text that is none");
            } catch (const TableError& e) {
                fuzz::check(e.table() == name && e.line() == line, "a cell error names the wrong place");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view name = kNames[data[0] % std::size(kNames)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    int lines = 1;
    // Each newline opens another line, so "a\nb" counts 2 and a closing newline adds an empty last
    // line. This is the upper bound for every reported line number.
    for (char c : text) lines += c == '\n';
    // Only TableError is caught; any other exception escapes and ends the run.
    try {
        const ExcelTable t = ExcelData::parse(name, text);
        fuzz::check(t.name() == name, "the table lost its name");
        readEveryCell(t, name, lines);
    } catch (const TableError& e) {
        fuzz::check(e.table() == name, "a table error names another table");
        fuzz::check(e.line() >= 0 && e.line() <= lines, "a table error names an impossible line");
        fuzz::check(std::string_view(e.what()).find(name) != std::string_view::npos,
                    "a table error message leaves the table out");
    }
    return 0;
}
