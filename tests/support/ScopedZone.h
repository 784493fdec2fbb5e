/*
 * Changes TZ for the whole process and calls tzset after each change, so the C library's local
 * time conversions follow the new zone.
 */
#pragma once
// Sets TZ for one scope and restores the old zone.
#include <cstdlib>
#include <ctime>
#include <string>

class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            had_ = true;
            old_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (had_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::string old_;
    // Tells a TZ that was unset from one that was empty.
    bool had_ = false;
};
