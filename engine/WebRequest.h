#pragma once
// One web GET started by WebClient. Its state changes only inside
// WebClient::pump(), on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    // Finished (successfully or not) and seen by pump().
    bool done() const { return done_; }
    // Done with an HTTP answer below 400 and no transport error; error() is
    // empty exactly when ok(). An answer of 400 or more keeps its body and
    // headers but has the error "HTTP <status>".
    bool ok() const { return done_ && error_.empty(); }
    // HTTP status of the final answer; 0 without an answer.
    int status() const { return status_; }
    // Empty on success, else the reason (refused URL, connection, timeout...).
    const std::string& error() const { return error_; }
    // At most WebClient::maxBodyBytes; bodyCut() tells that the answer was longer.
    const std::string& body() const { return body_; }
    bool bodyCut() const { return bodyCut_; }
    // Header value by UPPER-CASE name ("DATE"), trimmed. A repeated header
    // keeps its last value.
    std::optional<std::string> header(std::string_view upperName) const;
    const std::map<std::string, std::string, std::less<>>& headers() const { return headers_; }

private:
    friend class WebClient;

    std::string url_;
    bool done_ = false;
    int status_ = 0;
    std::string error_;
    std::string body_;
    bool bodyCut_ = false;
    std::map<std::string, std::string, std::less<>> headers_;
    std::function<void(WebRequest&)> onComplete_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
