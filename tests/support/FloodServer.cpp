/*
 * Runs a small HTTP server on its own thread, started by the constructor and joined by the
 * destructor. run() accepts a connection and hands it to serve(), which reads and records the
 * request, then sends the head and body in chunks. Waits last at most 20 ms, so the stop flag is
 * soon noticed. The test's thread shares the request list, under a mutex, and the atomic byte
 * count.
 */
#include "tests/support/FloodServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Bits of a deflate stream, least significant first.
class BitWriter {
public:
    void bits(unsigned value, int count) {
        for (int i = 0; i < count; ++i) put((value >> i) & 1u);
    }
    // A Huffman code goes most significant bit first.
    void code(unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i) put((value >> i) & 1u);
    }
    std::string& out() { return out_; }

private:
    void put(unsigned bit) {
        // A new byte starts when the last one is full. The header is assigned straight to out(),
        // which leaves used_ at 0, so the first bit lands in a fresh byte after it.
        if (used_ == 0) out_.push_back('\0');
        out_.back() = static_cast<char>(static_cast<unsigned char>(out_.back()) | (bit << used_));
        used_ = (used_ + 1) % 8;
    }
    std::string out_;
    int used_ = 0;
};

}  // namespace

std::string FloodServer::gzipZeros(std::size_t n) {
    BitWriter w;
    // gzip member header: magic, deflate, no flags, no time, no extra flags, Unix.
    w.out() = std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    w.bits(0, 1);            // not the last block
    w.bits(1, 2);            // fixed Huffman codes
    w.code(0x30 + 0, 8);     // literal 0
    while (w.out().size() < n + 2) {  // past n: the last byte written is whole
        // Each pair is 13 bits and repeats the previous zero 258 times. Eight pairs fill exactly
        // 13 bytes and unpack to 2064 zeros.
        w.code(0xC0 + 5, 8);  // length 258 (symbol 285)
        w.code(0, 5);         // distance 1
    }
    w.out().resize(n);
    return w.out();
}

FloodServer::FloodServer(Body body, std::uint64_t bytes) : body_(body), bytes_(bytes) {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port in `addr` is 0, so the system picks a free one and getsockname() reads it back. If
    // a step fails, no thread starts and port_ stays 0.
    if (listenFd_ >= 0 && bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0 && listen(listenFd_, 8) == 0) {
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { run(); });
    }
}

FloodServer::~FloodServer() {
    // The order matters: the thread still uses listenFd_, so the socket is closed only after the
    // join.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
}

std::string FloodServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::vector<std::string> FloodServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FloodServer::run() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        const int conn = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        serve(conn);
        close(conn);
    }
}

void FloodServer::serve(int fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        pollfd c{fd, POLLIN, 0};
        if (poll(&c, 1, 20) <= 0) continue;
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        // A client that leaves before the blank line gets no answer, and its request is not
        // recorded.
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request.substr(0, request.find("\r\n\r\n")));
    }
    std::string head = std::string("HTTP/1.1 200 OK\r\nDate: ") + date + "\r\nConnection: close\r\n";
    if (body_ == Body::sized) head += "Content-Length: " + std::to_string(bytes_) + "\r\n";
    if (body_ == Body::gzipZeros) head += "Content-Encoding: gzip\r\n";
    head += "Content-Type: text/plain\r\n\r\n";

    // The gzip stream repeats every 13 bytes after its first 12.
    const std::string gz = gzipZeros(12 + 13 * 5000);
    const std::string plain(64 * 1024, 'x');
    std::string chunk = head;
    std::size_t gzAt = 0;
    // For the endless bodies this is a count too large to run out in practice. A sized body of 0
    // bytes ends right after the head.
    std::uint64_t left = body_ == Body::sized ? bytes_ : UINT64_MAX;
    bool headSent = false;
    while (!stop_) {
        if (chunk.empty()) {
            if (left == 0) break;
            if (body_ == Body::gzipZeros) {
                chunk = gz.substr(gzAt);
                gzAt = 12;
            } else {
                chunk = plain.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(left, plain.size())));
            }
            left -= std::min<std::uint64_t>(left, chunk.size());
        }
        pollfd c{fd, POLLOUT, 0};
        if (poll(&c, 1, 20) <= 0) continue;
        if ((c.revents & (POLLERR | POLLHUP)) != 0) return;
        const ssize_t n = send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // A full socket buffer is no error: the chunk is kept and the loop waits again.
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // signal that would end the process.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) return;
        // The head travels as a chunk of its own, so sent_ counts body bytes only.
        if (headSent) sent_ += static_cast<std::uint64_t>(n);
        // send() may take just part of the chunk; the rest stays for the next pass, and a new
        // chunk is made only once this is empty.
        chunk.erase(0, static_cast<std::size_t>(n));
        if (!headSent && chunk.empty()) headSent = true;
    }
    shutdown(fd, SHUT_WR);
}
