/*
 * Checks WebClient over real loopback sockets, with small local servers playing both well-behaved
 * and awkward peers. A test starts a server, calls get and then pumps the client, because results
 * and callbacks become visible only inside pump. Between them the tests pin down what a finished
 * request holds, how failures are reported, the limits on size and time, and the order and
 * lifetime of callbacks. A failed request shows as ok() being false with an error text, not as an
 * exception.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/WebClient.h"
#include "tests/engine_data/TinyHttpServer.h"
#include "tests/support/FloodServer.h"

using engine::WebClient;
using engine::WebRequest;
using namespace std::chrono_literals;

namespace {

const std::string webDate = "Fri, 18 Dec 2026 01:28:48 GMT";

std::string dateAnswer(const std::string&) {
    // The blanks around the X-Test value are deliberate: the client is expected to trim them.
    return TinyHttpServer::answer("HTTP/1.1 200 OK", {"Date: " + webDate, "X-Test:   padded value  "}, "hello");
}

// Pumps until the request is done or a generous deadline passes.
bool pumpUntilDone(WebClient& client, const WebRequest& r, std::chrono::milliseconds limit = 5s) {
    // pump must run on the calling thread, so this loop drives it every 5 ms. It returns false
    // when the limit passes first, which callers turn into a fatal assertion.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!r.done() && std::chrono::steady_clock::now() < deadline) {
        client.pump();
        std::this_thread::sleep_for(5ms);
    }
    return r.done();
}

// Unlike pumpUntilDone this never pumps, so a test can let the server side progress while the
// request stays unfinished. It gives no result; callers check the outcome themselves.
void waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
}

}  // namespace

TEST(WebClient, GetsBodyAndUpperCaseHeaders) {
    TinyHttpServer server(dateAnswer);
    WebClient client;
    int calls = 0;
    std::thread::id callbackThread;
    auto r = client.get(server.url("/time"), {{"X-Asked", "yes"}}, [&](WebRequest& done) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(done.done());
    });
    // Holds even if the answer is already in, because nothing has pumped yet.
    EXPECT_FALSE(r->done());
    EXPECT_EQ(client.pending(), 1u);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->body(), "hello");
    EXPECT_FALSE(r->bodyCut());
    EXPECT_EQ(r->header("DATE"), webDate);
    EXPECT_EQ(r->header("X-TEST"), "padded value");
    // Names are stored in upper case and looked up exactly, so the lower-case spelling finds
    // nothing.
    EXPECT_FALSE(r->header("date"));
    EXPECT_FALSE(r->header("X-MISSING"));
    EXPECT_EQ(r->url(), server.url("/time"));
    EXPECT_EQ(calls, 1);
    // The callback ran on the thread that called pump, so it may touch the test's locals without a
    // lock.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(client.pending(), 0u);
    // Another pump must not deliver the same callback twice.
    client.pump();
    EXPECT_EQ(calls, 1);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with start position 0 can match only at the front, so this is a "starts with" check.
    EXPECT_EQ(requests[0].rfind("GET /time HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("X-Asked: yes\r\n"), std::string::npos) << requests[0];
    // The body as sent: nothing to unpack.
    EXPECT_NE(requests[0].find("Accept-Encoding: identity\r\n"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[0].find("gzip"), std::string::npos) << requests[0];
}

// Only the headers matter: a long, endless or compressed body is cut after a
// few kilobytes, and the answer still counts.
TEST(WebClient, LongBodiesAreCut) {
    const struct {
        const char* name;
        FloodServer::Body body;
        std::uint64_t bytes;
    } cases[] = {
        {"endless", FloodServer::Body::endless, 0},
        {"100 MB", FloodServer::Body::sized, 100ull << 20},
        {"gzip of zeros", FloodServer::Body::gzipZeros, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FloodServer server(c.body, c.bytes);
        // The argument is the request timeout. Cutting the body has to end an endless answer as a
        // success before that timeout would make it a failure.
        WebClient client(3000);
        auto r = client.get(server.url());
        ASSERT_TRUE(pumpUntilDone(client, *r, 10s));
        EXPECT_TRUE(r->ok()) << r->error();
        EXPECT_EQ(r->header("DATE"), FloodServer::date);
        EXPECT_TRUE(r->bodyCut());
        EXPECT_EQ(r->body().size(), WebClient::maxBodyBytes);
        if (c.body == FloodServer::Body::gzipZeros) {
            // These two bytes open every gzip stream, so the body was kept as received and not
            // unpacked.
            EXPECT_EQ(r->body().substr(0, 2), "\x1f\x8b");
        }
    }
    // Just as long as the limit is not cut.
    FloodServer exact(FloodServer::Body::sized, WebClient::maxBodyBytes);
    // The boundary case: a body of exactly maxBodyBytes is complete, and only a longer one counts
    // as cut.
    WebClient client(3000);
    auto r = client.get(exact.url());
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_FALSE(r->bodyCut());
    EXPECT_EQ(r->body(), std::string(WebClient::maxBodyBytes, 'x'));
}

TEST(WebClient, EndlessHeadersAreAnError) {
    // Each filler line is 10 + 90 characters plus CRLF, so 3000 of them make 306,000 bytes of
    // headers. The Date line comes last, behind all of them.
    std::vector<std::string> many(3000, "X-Filler: " + std::string(90, 'f'));
    many.push_back("Date: " + webDate);
    TinyHttpServer server([&](const std::string&) { return TinyHttpServer::answer("HTTP/1.1 200 OK", many, "hi"); });
    WebClient client(3000);
    auto r = client.get(server.url());
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_FALSE(r->ok());
    EXPECT_NE(r->error().find("headers"), std::string::npos) << r->error();
}

TEST(WebClient, DoneOnlyChangesInPump) {
    TinyHttpServer server(dateAnswer);
    WebClient client;
    bool called = false;
    auto r = client.get(server.url(), {}, [&](WebRequest&) { called = true; });
    // The server counts an answer only after sending it and closing the connection, so from here
    // on the whole reply is on its way to the client.
    waitFor([&] { return server.answered() == 1; });
    ASSERT_EQ(server.answered(), 1);
    std::this_thread::sleep_for(300ms);  // the worker has long finished by now
    EXPECT_FALSE(r->done());
    EXPECT_FALSE(r->ok());
    EXPECT_FALSE(called);
    // Status and headers also stay empty until pump; a caller never sees a half-filled request.
    EXPECT_EQ(r->status(), 0);
    EXPECT_FALSE(r->header("DATE"));
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(called);
}

TEST(WebClient, ClosedPortFails) {
    WebClient client;
    // The port was just bound and released again, so the connection is refused at once instead of
    // running into a timeout.
    auto r = client.get("http://127.0.0.1:" + std::to_string(TinyHttpServer::closedPort()) + "/");
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_FALSE(r->ok());
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(r->status(), 0);
    EXPECT_TRUE(r->headers().empty());
}

TEST(WebClient, SilentServerTimesOut) {
    // An empty reply makes the server hold the connection open, so only the client's own timeout
    // of 300 can end the request. It has to do so well within the 5 s of pumpUntilDone.
    TinyHttpServer server([](const std::string&) { return std::string(); });
    WebClient client(300);
    bool called = false;
    auto r = client.get(server.url(), {}, [&](WebRequest& done) {
        called = true;
        EXPECT_FALSE(done.ok());
    });
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(called);
    EXPECT_FALSE(r->ok());
    EXPECT_FALSE(r->error().empty());
}

TEST(WebClient, HttpErrorStatusIsAnError) {
    TinyHttpServer server([](const std::string&) {
        return TinyHttpServer::answer("HTTP/1.1 404 Not Found", {"Date: " + webDate}, "nothing here");
    });
    WebClient client;
    auto r = client.get(server.url("/gone"));
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->status(), 404);
    // An HTTP error still carries the server's status, headers and body, unlike a connection
    // failure, where the status stays 0.
    EXPECT_EQ(r->error(), "HTTP 404");
    EXPECT_EQ(r->body(), "nothing here");
    EXPECT_EQ(r->header("DATE"), webDate);
}

TEST(WebClient, RefusesOtherSchemesAndBadHeaders) {
    TinyHttpServer server(dateAnswer);
    WebClient client;
    // Besides foreign schemes and missing hosts, the list has a raw space and a line break in the
    // path. The line break would otherwise add a header line of the caller's making to the
    // request.
    const std::string badUrls[] = {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://x", "", "http://",
                                   "javascript:alert(1)", server.url("/a b"), server.url("/\r\nX: y")};
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& url : badUrls) requests.push_back(client.get(url));
    // The same rule for headers: no line break in a value and no colon in a name.
    requests.push_back(client.get(server.url(), {{"X-Bad", "a\r\nInjected: 1"}}));
    requests.push_back(client.get(server.url(), {{"Bad:Name", "v"}}));
    client.pump();  // refusals complete at the first pump
    for (const auto& r : requests) {
        EXPECT_TRUE(r->done()) << r->url();
        EXPECT_FALSE(r->ok()) << r->url();
        EXPECT_FALSE(r->error().empty()) << r->url();
    }
    // Leaves time for a request sent by mistake to reach the server, which records whatever it
    // reads. Without the wait the check below could pass too early.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(server.requests().empty());
}

TEST(WebClient, RedirectsOnlyToHttp) {
    TinyHttpServer server([](const std::string& request) {
        if (request.rfind("GET /file", 0) == 0)
            return TinyHttpServer::answer("HTTP/1.1 302 Found", {"Location: file:///etc/passwd"}, "");
        // The relative Location leads back to this server, where /final matches neither prefix and
        // gets the 200 answer.
        if (request.rfind("GET /hop", 0) == 0)
            return TinyHttpServer::answer("HTTP/1.1 302 Found", {"Location: /final", "X-Hop: 1"}, "");
        return TinyHttpServer::answer("HTTP/1.1 200 OK", {"Date: " + webDate}, "final");
    });
    WebClient client;
    auto toFile = client.get(server.url("/file"));
    auto hop = client.get(server.url("/hop"));
    ASSERT_TRUE(pumpUntilDone(client, *toFile));
    ASSERT_TRUE(pumpUntilDone(client, *hop));
    EXPECT_FALSE(toFile->ok());
    EXPECT_FALSE(toFile->error().empty());
    EXPECT_TRUE(hop->ok()) << hop->error();
    EXPECT_EQ(hop->body(), "final");
    EXPECT_EQ(hop->header("DATE"), webDate);
    EXPECT_FALSE(hop->header("X-HOP")) << "headers are those of the final answer";
}

TEST(WebClient, CallbacksRunInStartOrder) {
    TinyHttpServer server([](const std::string&) {
        // Keeps the first request running long after the second has been refused, so finishing
        // order and start order differ.
        std::this_thread::sleep_for(100ms);
        return dateAnswer("");
    });
    WebClient client;
    std::vector<std::string> order;
    auto slow = client.get(server.url("/slow"), {}, [&](WebRequest&) { order.push_back("slow"); });
    auto refused = client.get("ftp://x/", {}, [&](WebRequest&) { order.push_back("refused"); });
    // The refused request finishes first; wait for the slow one before a single pump.
    waitFor([&] { return server.answered() == 1; });
    // answered() says only that the server is done; the client needs a moment to take the answer
    // in. Both requests must be ready before the one pump, or the order would prove nothing.
    std::this_thread::sleep_for(300ms);
    client.pump();
    ASSERT_TRUE(slow->done());
    ASSERT_TRUE(refused->done());
    EXPECT_EQ(order, (std::vector<std::string>{"slow", "refused"}));
}

TEST(WebClient, CallbackMayStartAnotherRequest) {
    TinyHttpServer server(dateAnswer);
    WebClient client;
    std::shared_ptr<WebRequest> second;
    // Calls get from inside pump, so pump must cope with its set of requests growing while it
    // delivers callbacks.
    auto first = client.get(server.url("/1"), {}, [&](WebRequest&) { second = client.get(server.url("/2")); });
    ASSERT_TRUE(pumpUntilDone(client, *first));
    ASSERT_TRUE(second);
    // pumpUntilDone stops after the pump that finished the first request, so the new one was not
    // completed within that same pump.
    EXPECT_FALSE(second->done());
    ASSERT_TRUE(pumpUntilDone(client, *second));
    EXPECT_TRUE(second->ok()) << second->error();
}

TEST(WebClient, ThrowingCallbackDoesNotLoseTheOthers) {
    WebClient client;
    int later = 0;
    auto a = client.get("ftp://a/", {}, [](WebRequest&) { throw std::runtime_error("boom"); });
    auto b = client.get("ftp://b/", {}, [&](WebRequest&) { ++later; });
    // Both requests are marked done before the exception leaves pump. The callback of b is not
    // dropped but kept, and the next pump runs it.
    EXPECT_THROW(client.pump(), std::runtime_error);
    EXPECT_TRUE(a->done());
    EXPECT_TRUE(b->done());
    EXPECT_EQ(later, 0);
    client.pump();
    EXPECT_EQ(later, 1);
}

TEST(WebClient, DestroyingWithARunningRequestIsQuick) {
    TinyHttpServer server([](const std::string&) { return std::string(); });
    bool called = false;
    // Declared outside the block so that the request outlives its client and can be inspected
    // afterwards.
    std::shared_ptr<WebRequest> r;
    const auto start = std::chrono::steady_clock::now();
    {
        WebClient client(0);  // no timeout: only the destructor ends it
        r = client.get(server.url(), {}, [&](WebRequest&) { called = true; });
        // The server records a request before it decides not to answer, so this makes sure the
        // transfer is really in progress when the client is destroyed.
        waitFor([&] { return !server.requests().empty(); });
    }
    // The server holds the connection until its own destructor runs, which comes later, so a
    // client that waited for the peer would not get here in time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    // Destroying the client abandons the request: it is never marked done and its callback does
    // not run.
    EXPECT_FALSE(r->done());
    EXPECT_FALSE(called);
}
