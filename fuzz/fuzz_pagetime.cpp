// The page-number parser of gomore::SpliitString: the runs of digits closed by
// ';' in a time page, compared with the regular expression it stands for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/gomore.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::optional<std::string> byRegex(const std::string& body) {
    static const std::regex number("[0-9]{1,};");
    std::vector<std::string> parts;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), number); it != std::sregex_iterator(); ++it) {
        const std::string m = it->str();
        parts.push_back(m.substr(0, m.size() - 1));
    }
    if (parts.size() < 7) return std::nullopt;
    return parts[0] + "-" + parts[1] + "-" + parts[2] + " " + parts[4] + ":" + parts[5] + ":" + parts[6];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> t = gomore::pageTime(body);
    // std::regex recurses per character: long pages are only parsed, not compared.
    if (size <= 512) fuzz::check(t == byRegex(body), "the page numbers differ from the regular expression");
    return 0;
}
