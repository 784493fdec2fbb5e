#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests: each path has a canned
// answer (status, optional Date header, delay before answering). One thread
// per connection; stop() (or the destructor) ends every wait at once.
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::optional<std::string> date;
        int delayMs = 0;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void route(const std::string& path, Answer answer);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    // Requests received for a path so far.
    int hits(const std::string& path) const;
    // Requests being answered right now (received, answer not sent yet).
    int open() const { return open_.load(); }
    int maxOpen() const { return maxOpen_.load(); }
    void stop();

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> open_{0};
    std::atomic<int> maxOpen_{0};
    mutable std::mutex mu_;
    std::condition_variable cv_;
    std::map<std::string, Answer> routes_;
    std::map<std::string, int> hits_;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};
