#pragma once
// Reachability and opening external links.
#include <string_view>

namespace engine::net {

// Some non-loopback interface with an IPv4 or IPv6 address is up and running.
// The system is asked at most once a second of real time; calls in between get
// the last answer.
bool isReachable();

// http:// or https:// (any case) followed by a host; no spaces, control
// characters, '"', '<', '>', '\\' or '`' anywhere.
bool isOpenableLink(std::string_view url);

// Opens the link with "xdg-open" (the URL as its one argument, no shell).
// False when refused or when the program could not be started.
bool openLink(std::string_view url);

// openLink with another launcher program (looked up on PATH); for tests.
bool openLinkWith(std::string_view program, std::string_view url);

}  // namespace engine::net
