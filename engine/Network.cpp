/*
 * Tells whether a network interface is up and hands web links to an external launcher program. The
 * reachability answer is cached for a second in statics behind a mutex. A link must pass
 * isOpenableLink() before openLinkWith() starts any process; that call then blocks until it knows
 * whether the launcher's exec worked.
 */
#include "engine/Network.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <mutex>
#include <cerrno>
#include <string>

#include "engine/Log.h"

namespace engine::net {

namespace {

bool interfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* a = list; a != nullptr && !found; a = a->ifa_next) {
        // getifaddrs() may list an interface without an address, so this test must come before the
        // family is read.
        if (a->ifa_addr == nullptr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = a->ifa_flags;
        // One address entry has to meet all three conditions; the loop ends at the first that
        // does, and the list is still freed below.
        found = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

bool isReachable() {
    // Asking the system is a walk over every interface: once a second is enough.
    using Clock = std::chrono::steady_clock;
    static std::mutex m;
    static Clock::time_point asked{};
    static bool answer = false;
    // Needed because the clock's epoch is unspecified: `now` could lie within a second of the
    // default `asked`, and the initial false would pass for an answer.
    static bool known = false;
    // Held during the walk as well, so threads that call together wait for one query and share its
    // answer.
    const std::lock_guard<std::mutex> lock(m);
    const Clock::time_point now = Clock::now();
    if (!known || now - asked >= std::chrono::seconds(1)) {
        answer = interfaceUp();
        asked = now;
        known = true;
    }
    return answer;
}

bool isOpenableLink(std::string_view url) {
    std::size_t schemeLength = 0;
    // Only the URL's characters are lowered, so `prefix` must be given in lower case.
    auto startsNoCase = [url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (startsNoCase("http://")) schemeLength = 7;
    else if (startsNoCase("https://")) schemeLength = 8;
    else return false;

    for (char ch : url) {
        // Without the cast, bytes above 0x7F could be negative where char is signed, and would be
        // refused as control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F || ch == '"' || ch == '<' || ch == '>' || ch == '\\' || ch == '`') return false;
    }
    // The host: up to the first '/', '?' or '#', without user info, not empty.
    std::string_view authority = url.substr(schemeLength);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        // An IPv6 literal contains colons itself, so it is cut at its bracket, not at the first
        // ':'. "[]" has its bracket at index 1 and is refused as empty.
        if (close == host.npos || close == 1) return false;
        host = host.substr(0, close + 1);
    } else {
        // Drops the port: "host:80" leaves "host", while ":80" leaves nothing and is refused.
        host = host.substr(0, host.find(':'));
    }
    return !host.empty();
}

bool openLinkWith(std::string_view program, std::string_view url) {
    if (!isOpenableLink(url)) {
        log::warning("openLink: refused a link that is not a plain http(s) address");
        return false;
    }
    // The copies supply the terminating nulls exec needs. They are made before fork(), since
    // allocating in the child of a multithreaded process may deadlock.
    const std::string prog(program);
    const std::string arg(url);
    char* const argv[] = {const_cast<char*>(prog.c_str()), const_cast<char*>(arg.c_str()), nullptr};

    // The launcher runs as a grandchild so it is never left as a zombie; a
    // close-on-exec pipe tells whether its exec worked.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execvp(argv[0], argv);
            // Reached only when exec failed, as a successful exec does not return.
            const int err = errno;
            [[maybe_unused]] auto n = write(report[1], &err, sizeof err);
            // _exit() skips the exit handlers and stdio buffers copied from the parent, which
            // would otherwise run or be flushed twice.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent's write end must be closed before the read below, or the pipe would never reach
    // end of file and the read would hang after a successful exec.
    close(report[1]);
    int status = 0;
    // The child exits right after its own fork, so this wait is short and reaps it. Its status is
    // 1 when that second fork failed.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    bool launched = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    int execError = 0;
    ssize_t n = 0;
    do {
        n = read(report[0], &execError, sizeof execError);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    // A successful exec closes the pipe and the read gives 0 bytes; any bytes are the errno of a
    // failed one.
    if (n > 0) launched = false;
    if (!launched) log::warning("openLink: could not start " + prog);
    return launched;
}

// True means that the launcher started, not that a page was opened.
bool openLink(std::string_view url) { return openLinkWith("xdg-open", url); }

}  // namespace engine::net
