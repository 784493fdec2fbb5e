#pragma once
// Web GETs run by libcurl on one worker thread. Completion is delivered on
// the caller's thread by pump(), which the engine calls once per frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/WebRequest.h"

namespace engine {

class WebClient {
public:
    // Bytes of an answer's body kept; a longer answer is cut there and counts
    // as received (its headers are complete). The body is never unpacked.
    static constexpr std::size_t maxBodyBytes = 16 * 1024;

    // Whole-request timeout; 0 or less means none.
    explicit WebClient(long timeoutMs = 5000);
    ~WebClient();  // aborts running transfers and joins the worker
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a GET and returns at once. Only http:// and https:// URLs (also
    // on redirects); anything else completes with an error at the next pump.
    // Asks for "Accept-Encoding: identity" unless `headers` name an encoding.
    std::shared_ptr<WebRequest> get(std::string url,
                                     std::vector<std::pair<std::string, std::string>> headers = {},
                                     std::function<void(WebRequest&)> onComplete = {});

    // Marks finished requests done and calls their callbacks, in start order.
    void pump();
    // Started and not yet delivered by pump().
    std::size_t pending() const;

    long timeoutMs() const { return timeoutMs_; }

private:
    struct Worker;

    long timeoutMs_;
    std::vector<std::shared_ptr<WebRequest>> waiting_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
