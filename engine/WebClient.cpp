/*
 * Runs HTTP GETs on a libcurl worker thread and delivers the results on the thread that calls
 * pump(). get() creates a WebRequest for the caller and a Transfer for the worker, linked only by
 * an id. The Transfer goes through `incoming`, start(), `running` and complete() into `finished`,
 * from where pump() copies its result into the request and calls the callback. The two queues and
 * the stop flag are shared under one mutex; the worker does not touch a WebRequest. Refused
 * requests skip the worker and go straight to `finished`, so they are reported the same way.
 */
#include "engine/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Log.h"

namespace engine {
namespace {

// libcurl's global setup is per process, so all clients share this flag.
std::once_flag curlInitOnce;

// All header lines of one answer, redirects included.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

bool isHttpUrl(std::string_view url) {
    auto startsNoCase = [url](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsNoCase("http://") || startsNoCase("https://");
}

bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The length 3 is given because the set contains a NUL, which would otherwise end the literal. A
// line break would start a new header line, and a NUL would cut the string where libcurl reads it
// as a C string.
bool hasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

// Also takes off the line end that libcurl leaves on header lines: " text/html\r\n" becomes
// "text/html". Blank input gives an empty string.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == s.npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

// One transfer as seen by the worker thread.
struct Transfer {
    // Finds the matching WebRequest in pump().
    std::uint64_t id = 0;
    std::string url;
    std::vector<std::pair<std::string, std::string>> requestHeaders;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // libcurl writes here while the easy handle is in use, so the buffer has to live as long as
    // the handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    int status = 0;
    std::string error;
    std::string body;
    bool bodyCut = false;
    std::size_t headerBytes = 0;
    std::map<std::string, std::string, std::less<>> headers;

    ~Transfer() {
        // The handle goes first, since it still refers to the header list.
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headerList != nullptr) curl_slist_free_all(headerList);
    }
};

// Once the thread runs, `multi` belongs to it, apart from curl_multi_wakeup(), which other threads
// may call. A Transfer has one owner at a time and changes threads by being moved through a queue.
struct WebClient::Worker {
    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;   // guarded by mutex
    std::vector<std::unique_ptr<Transfer>> finished;  // guarded by mutex
    bool stop = false;                                // guarded by mutex

    // Set before the thread starts and not changed afterwards, so it is read without the lock.
    long timeoutMs = 0;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;  // worker thread only
    std::deque<std::shared_ptr<WebRequest>> toNotify;  // main thread only: done, callback not yet called
    std::thread thread;

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Example: with 16000 bytes held, a chunk of 1000 adds 384 to reach 16384 and the transfer
        // stops. A body of exactly 16384 bytes is not cut.
        if (t->body.size() + n > WebClient::maxBodyBytes) {
            // The headers are all in; the rest of a long answer is not read.
            t->body.append(data, WebClient::maxBodyBytes - t->body.size());
            t->bodyCut = true;
            // Returning less than was offered makes libcurl end with CURLE_WRITE_ERROR; complete()
            // uses bodyCut to count that as success.
            return 0;
        }
        t->body.append(data, n);
        return n;
    }

    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        t->headerBytes += line.size();
        if (t->headerBytes > kMaxHeaderBytes) return 0;  // ends the transfer
        if (line.starts_with("HTTP/")) {
            // A new answer (after a redirect or an interim answer) replaces the headers.
            t->headers.clear();
            return line.size();
        }
        const auto colon = line.find(':');
        // Lines without a name, such as the blank one that ends the headers, are skipped but
        // reported as consumed, or the transfer would fail.
        if (colon == line.npos || colon == 0) return line.size();
        std::string name = trim(line.substr(0, colon));
        // Header names ignore case; storing them in upper case lets a lookup for "DATE" find
        // "date" as well.
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        t->headers[name] = trim(line.substr(colon + 1));
        return line.size();
    }

    void finish(std::unique_ptr<Transfer> t) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(t));
    }

    // Each failure here sets an error and goes through finish(), so the request still completes at
    // a pump.
    void start(std::unique_ptr<Transfer> t) {
        t->easy = curl_easy_init();
        if (t->easy == nullptr) {
            t->error = "cannot start the request";
            finish(std::move(t));
            return;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
        // Ending must not wait for a name lookup still under way.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
        // The body comes as sent: a small compressed answer cannot unpack into gigabytes.
        curl_easy_setopt(e, CURLOPT_HTTP_CONTENT_DECODING, 0L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "crystal-lanes");
        if (timeoutMs > 0) {
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        }
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        // The raw pointer stays valid when the unique_ptr moves into `running` or `finished`,
        // because the Transfer itself does not move.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Worker::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        bool askedEncoding = false;
        for (const auto& [name, value] : t->requestHeaders) askedEncoding |= sameNoCase(name, "Accept-Encoding");
        if (!askedEncoding) t->requestHeaders.emplace_back("Accept-Encoding", "identity");
        for (const auto& [name, value] : t->requestHeaders) {
            const std::string line = name + ": " + value;
            // On failure the append returns null and leaves the old list as it was, so the result
            // is checked before headerList is replaced; the destructor can then free the old list.
            curl_slist* next = curl_slist_append(t->headerList, line.c_str());
            if (next == nullptr) {
                t->error = "cannot start the request";
                finish(std::move(t));
                return;
            }
            t->headerList = next;
        }
        if (t->headerList != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            t->error = "cannot start the request";
            finish(std::move(t));
            return;
        }
        running.push_back(std::move(t));
    }

    void complete(CURL* easy, CURLcode result) {
        const auto it = std::find_if(running.begin(), running.end(), [easy](const auto& t) { return t->easy == easy; });
        if (it == running.end()) return;
        std::unique_ptr<Transfer> t = std::move(*it);
        running.erase(it);
        // The handle must leave the multi handle before the Transfer is destroyed, which happens
        // later on the thread that pumps.
        curl_multi_remove_handle(multi, easy);
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        t->status = static_cast<int>(code);
        if (result == CURLE_WRITE_ERROR && t->bodyCut) result = CURLE_OK;
        // Checked before the result, because passing the limit also ends in a write error, whose
        // text would say less.
        if (t->headerBytes > kMaxHeaderBytes) {
            t->error = "answer headers too long";
        } else if (result != CURLE_OK) {
            t->error = t->errorBuffer[0] != '\0' ? std::string(t->errorBuffer) : curl_easy_strerror(result);
            // The error must not stay empty: WebRequest::ok() takes an empty error for success.
            if (t->error.empty()) t->error = "request failed";
        } else if (code >= 400) {
            t->error = "HTTP " + std::to_string(code);
        }
        finish(std::move(t));
    }

    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                // Taking the whole queue at once keeps the lock short; the transfers are started
                // without it, so get() is not held up.
                fresh.swap(incoming);
            }
            for (auto& t : fresh) start(std::move(t));
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE) complete(msg->easy_handle, msg->data.result);
            // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup
            // sent before the poll begins makes it return at once, so a request queued after the
            // swap above does not wait.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers cut off by the stop are detached first, as clear() destroys their easy
        // handles.
        for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
        running.clear();
    }
};

WebClient::WebClient(long timeoutMs) : timeoutMs_(timeoutMs), worker_(std::make_unique<Worker>()) {
    std::call_once(curlInitOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    worker_->timeoutMs = timeoutMs;
    worker_->multi = curl_multi_init();
    // Without a multi handle no thread is started, and get() refuses every request.
    if (worker_->multi == nullptr) {
        log::error("WebClient: cannot start libcurl; requests will fail");
        return;
    }
    // Started last, because run() reads timeoutMs and multi.
    worker_->thread = std::thread([w = worker_.get()] { w->run(); });
}

WebClient::~WebClient() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stop = true;
    }
    // Without the wakeup the join could wait for the poll to time out.
    if (worker_->multi != nullptr) curl_multi_wakeup(worker_->multi);
    if (worker_->thread.joinable()) worker_->thread.join();
    // After the join nobody else uses the queues. Their easy handles are freed before the multi
    // handle; requests still waiting are never marked done and their callbacks are not called.
    worker_->incoming.clear();
    worker_->finished.clear();
    if (worker_->multi != nullptr) curl_multi_cleanup(worker_->multi);
}

std::shared_ptr<WebRequest> WebClient::get(std::string url, std::vector<std::pair<std::string, std::string>> headers,
                                           std::function<void(WebRequest&)> onComplete) {
    // Ids are shared by all clients and grow in the order of the get() calls, which pump() relies
    // on for sorting.
    static std::atomic<std::uint64_t> nextId{1};
    auto request = std::make_shared<WebRequest>(url);
    request->id_ = nextId++;
    request->onComplete_ = std::move(onComplete);
    // waiting_ has no lock, so get(), pump() and pending() must be called from the same thread.
    waiting_.push_back(request);

    auto t = std::make_unique<Transfer>();
    t->id = request->id_;
    t->url = std::move(url);
    t->requestHeaders = std::move(headers);

    // A refusal is not reported from inside get(): the caller gets a request as usual and learns
    // the reason at the next pump. If several checks fail, the last reason wins.
    std::string refusal;
    if (!isHttpUrl(t->url) || hasLineBreakOrNul(t->url) || t->url.find(' ') != std::string::npos)
        refusal = "only http and https addresses are allowed";
    for (const auto& [name, value] : t->requestHeaders)
        if (name.empty() || hasLineBreakOrNul(name) || hasLineBreakOrNul(value) || name.find(':') != name.npos)
            refusal = "malformed request header";
    if (worker_->multi == nullptr) refusal = "web client not available";

    std::lock_guard lock(worker_->mutex);
    if (!refusal.empty()) {
        t->error = std::move(refusal);
        worker_->finished.push_back(std::move(t));
        return request;
    }
    worker_->incoming.push_back(std::move(t));
    curl_multi_wakeup(worker_->multi);
    return request;
}

void WebClient::pump() {
    std::vector<std::unique_ptr<Transfer>> finished;
    {
        // Only the swap needs the lock. Callbacks run without it, so they may call get()
        // themselves.
        std::lock_guard lock(worker_->mutex);
        finished.swap(worker_->finished);
    }
    // Orders this batch only; a later request that finished in time for an earlier pump has
    // already been delivered.
    std::sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a->id < b->id; });

    auto& completed = worker_->toNotify;
    for (auto& t : finished) {
        const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                     [&t](const auto& r) { return r->id_ == t->id; });
        if (it == waiting_.end()) continue;
        std::shared_ptr<WebRequest> r = *it;
        waiting_.erase(it);
        r->status_ = t->status;
        r->error_ = std::move(t->error);
        r->body_ = std::move(t->body);
        r->bodyCut_ = t->bodyCut;
        r->headers_ = std::move(t->headers);
        // The whole batch is marked done before the first callback runs, so a callback sees the
        // others' results too.
        r->done_ = true;
        completed.push_back(std::move(r));
    }
    // Popped before the call: should a callback throw, the rest still run at the next pump.
    while (!completed.empty()) {
        std::shared_ptr<WebRequest> r = std::move(completed.front());
        completed.pop_front();
        // Moved out so a callback holding its own request does not keep it alive.
        auto callback = std::move(r->onComplete_);
        r->onComplete_ = nullptr;
        if (callback) callback(*r);
    }
}

// Counts refused requests too until a pump takes them; those whose callback is still due are no
// longer counted.
std::size_t WebClient::pending() const { return waiting_.size(); }

}  // namespace engine
