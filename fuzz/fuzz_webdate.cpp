// The web date parser: a time server's "Date" answer header, read by
// DateTime::parseWebDate and turned into local time by gomore::GMT2Local.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/gomore.h"
#include "engine/DateTime.h"
#include "fuzz/FuzzSupport.h"

using engine::DateTime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<DateTime> t = DateTime::parseWebDate(text);
    const DateTime local = gomore::GMT2Local(text);
    if (!t) {
        fuzz::check(local == DateTime::minValue(), "an unreadable date gave a time");
        return 0;
    }
    fuzz::check(t->kind() == DateTime::Kind::Utc, "a web date is not UTC");
    fuzz::check(*t >= DateTime::minValue() && *t <= DateTime::maxValue(), "a web date out of range");
    fuzz::check(local.kind() == DateTime::Kind::Local, "the network time is not local");
    // The date written back the way servers send it reads as the same second.
    const std::string again = t->toString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    const std::optional<DateTime> back = DateTime::parseWebDate(again);
    fuzz::check(back.has_value(), "a parsed date does not read back");
    fuzz::check(*back == t->addMilliseconds(-t->millisecond()), "a parsed date reads back different");
    return 0;
}
