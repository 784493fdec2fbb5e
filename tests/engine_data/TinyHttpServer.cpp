/*
 * Answers HTTP requests on a loopback port from one background thread, one connection at a time.
 * The constructor binds and listens before it starts the thread, so a client may connect as soon
 * as it returns. The thread reads a request, records it under the mutex, asks the handler for the
 * raw reply and sends it. Connections left without a reply are closed by the destructor, after the
 * thread has been joined.
 */
#include "tests/engine_data/TinyHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Binds to port 0 so that the system picks a free port, which getsockname then reports. On failure
// returns -1 and leaves port as it was.
int boundSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

TinyHttpServer::TinyHttpServer(Handler handler, std::chrono::milliseconds lifetime)
    : handler_(std::move(handler)), deadline_(std::chrono::steady_clock::now() + lifetime) {
    listenFd_ = boundSocket(port_);
    if (listenFd_ >= 0 && listen(listenFd_, 16) == 0) thread_ = std::thread([this] { run(); });
}

TinyHttpServer::~TinyHttpServer() {
    stop_ = true;
    // Join before closing: the thread uses listenFd_ and appends to silent_ without a lock, so
    // neither may be touched here until it has ended.
    if (thread_.joinable()) thread_.join();
    for (int fd : silent_) close(fd);
    if (listenFd_ >= 0) close(listenFd_);
}

std::string TinyHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TinyHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string TinyHttpServer::answer(const std::string& statusLine, const std::vector<std::string>& headers,
                                   const std::string& body) {
    std::string out = statusLine + "\r\n";
    for (const auto& h : headers) out += h + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return out;
}

int TinyHttpServer::closedPort() {
    int port = 0;
    const int fd = boundSocket(port);
    if (fd >= 0) close(fd);  // bound but never listening, then released
    return port;
}

void TinyHttpServer::run() {
    while (!stop_ && std::chrono::steady_clock::now() < deadline_) {
        pollfd p{listenFd_, POLLIN, 0};
        // Waiting at most 50 ms lets an idle loop notice stop_ and the deadline.
        if (poll(&p, 1, 50) <= 0) continue;
        const int conn = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd c{conn, POLLIN, 0};
            if (poll(&c, 1, 50) <= 0) {
                if (std::chrono::steady_clock::now() >= deadline_) break;
                continue;
            }
            const ssize_t n = recv(conn, buf, sizeof buf, 0);
            // The peer closed or failed; whatever arrived is still recorded and handed to the
            // handler.
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const std::string reply = handler_(request);
        if (reply.empty()) {
            silent_.push_back(conn);
            continue;
        }
        std::size_t sent = 0;
        while (sent < reply.size()) {
            // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a closed
            // peer into an error instead of a SIGPIPE that would end the test program.
            const ssize_t n = send(conn, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        shutdown(conn, SHUT_WR);
        close(conn);
        ++answered_;
    }
}
