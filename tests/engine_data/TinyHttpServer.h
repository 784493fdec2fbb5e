#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests. Serves each connection
// with a canned answer (or never answers), and stops by itself after a few
// seconds or when destroyed.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TinyHttpServer {
public:
    // Given the request text (up to the blank line), returns the raw answer;
    // an empty answer keeps the connection open without replying.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit TinyHttpServer(Handler handler, std::chrono::milliseconds lifetime = std::chrono::seconds(10));
    ~TinyHttpServer();
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    int answered() const { return answered_; }
    std::vector<std::string> requests() const;

    // An answer with the given status line, headers and body.
    static std::string answer(const std::string& statusLine, const std::vector<std::string>& headers,
                              const std::string& body);
    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    void run();

    Handler handler_;
    std::chrono::steady_clock::time_point deadline_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> silent_;  // connections held open without an answer
    std::thread thread_;
};
