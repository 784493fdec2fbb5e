#pragma once
// An HTTP server on 127.0.0.1 that answers every request with a good Date
// header and then a long body: endless, of a given size, or an endless gzip
// stream of zeros (about 160 bytes unpacked per byte sent). It sends as fast
// as the client reads, one connection at a time, until the client hangs up.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FloodServer {
public:
    enum class Body { endless, sized, gzipZeros };

    static constexpr const char* date = "Fri, 18 Dec 2026 01:28:48 GMT";

    // `bytes` is the body's length for Body::sized, else unused.
    explicit FloodServer(Body body, std::uint64_t bytes = 0);
    ~FloodServer();
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    std::string url() const;
    // Body bytes written to sockets so far (the kernel may still hold some).
    std::uint64_t bodyBytesSent() const { return sent_; }
    // The request texts (up to the blank line) received so far.
    std::vector<std::string> requests() const;

    // The first `n` bytes of the endless gzip stream of zeros.
    static std::string gzipZeros(std::size_t n);

private:
    void run();
    void serve(int fd);

    Body body_;
    std::uint64_t bytes_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> sent_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
