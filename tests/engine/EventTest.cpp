// Multicast events: order, unsubscribe, changes during invoke.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Event.h"

namespace {

using engine::Event;

// Pins down how a multicast event behaves: handlers run in subscription order, the id from
// subscribe removes a handler, and a handler may change or even destroy the event that is calling
// it. The parameterized test lets handler A act once during an invoke, then compares the calls of
// that invoke and of a later one, since some changes show at once and others only the next time.
TEST(EventTest, CallsHandlersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> ev;
    std::vector<std::string> got;
    ev.subscribe([&](int n, const std::string& s) { got.push_back("a" + std::to_string(n) + s); });
    ev += [&](int n, const std::string& s) { got.push_back("b" + std::to_string(n) + s); };
    ev.invoke(3, "x");
    ev(4, "y");
    EXPECT_EQ(got, (std::vector<std::string>{"a3x", "b3x", "a4y", "b4y"}));
}

TEST(EventTest, UnsubscribeClearAndEmpty) {
    Event<> ev;
    EXPECT_TRUE(ev.empty());
    int a = 0, b = 0;
    const int ida = ev.subscribe([&] { ++a; });
    ev.subscribe([&] { ++b; });
    EXPECT_NE(ida, 0);
    EXPECT_TRUE(ev.unsubscribe(ida));
    // An id works once; a used id and an unknown one both give false and change nothing.
    EXPECT_FALSE(ev.unsubscribe(ida));
    EXPECT_FALSE(ev.unsubscribe(12345));
    ev.invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    ev.clear();
    EXPECT_TRUE(ev.empty());
    ev.invoke();
    EXPECT_EQ(b, 1);
    // An empty handler is not stored. It gets id 0, which a real subscription never has here.
    EXPECT_EQ(ev.subscribe(nullptr), 0);
    EXPECT_TRUE(ev.empty());
}

// What each handler does to the event while it is being invoked.
enum class During { Nothing, SubscribeNew, UnsubscribeSelf, UnsubscribeNext, Clear, InvokeAgain };

struct DuringCase {
    const char* name;
    During action;
    std::vector<std::string> firstInvoke;   // calls in the first invoke
    std::vector<std::string> secondInvoke;  // calls in a later invoke
};

class EventDuringInvokeTest : public ::testing::TestWithParam<DuringCase> {};

TEST_P(EventDuringInvokeTest, ChangesTakeTheDocumentedEffect) {
    const DuringCase& c = GetParam();
    Event<> ev;
    std::vector<std::string> calls;
    // Captured by reference, because each id is known only after its subscribe call returns, when
    // A's lambda already exists.
    int idA = 0, idB = 0;
    bool acted = false;
    idA = ev.subscribe([&] {
        calls.push_back("A");
        if (acted) return;
        // Set before the switch: InvokeAgain enters A a second time from inside the action and
        // would otherwise recurse without end.
        acted = true;
        switch (c.action) {
            case During::Nothing: break;
            case During::SubscribeNew: ev.subscribe([&] { calls.push_back("N"); }); break;
            case During::UnsubscribeSelf: ev.unsubscribe(idA); break;
            case During::UnsubscribeNext: ev.unsubscribe(idB); break;
            case During::Clear: ev.clear(); break;
            case During::InvokeAgain: ev.invoke(); break;
        }
    });
    idB = ev.subscribe([&] { calls.push_back("B"); });
    ev.invoke();
    EXPECT_EQ(calls, c.firstInvoke) << c.name;
    calls.clear();
    ev.invoke();
    EXPECT_EQ(calls, c.secondInvoke) << c.name;
}

// In the reentrant case A logs and invokes again, the inner run logs A and B, then the outer run
// goes on to B: A, A, B, B. A new handler waits for the next invoke, but a removed one is skipped
// at once, even later in the same run.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventDuringInvokeTest,
    ::testing::Values(DuringCase{"nothing", During::Nothing, {"A", "B"}, {"A", "B"}},
                      DuringCase{"subscribe", During::SubscribeNew, {"A", "B"}, {"A", "B", "N"}},
                      DuringCase{"unsubscribeSelf", During::UnsubscribeSelf, {"A", "B"}, {"B"}},
                      DuringCase{"unsubscribeNext", During::UnsubscribeNext, {"A"}, {"A"}},
                      DuringCase{"clear", During::Clear, {"A"}, {}},
                      DuringCase{"reentrant", During::InvokeAgain, {"A", "A", "B", "B"}, {"A", "B"}}),
    [](const ::testing::TestParamInfo<DuringCase>& tp) { return std::string(tp.param.name); });

TEST(EventTest, OwnerMayDestroyTheEventFromAHandler) {
    auto ev = std::make_unique<Event<>>();
    int after = 0;
    // Destroys the Event while its invoke is still on the stack. Unlike clear, this does not stop
    // the handlers that remain.
    ev->subscribe([&] { ev.reset(); });
    ev->subscribe([&] { ++after; });
    ev->invoke();
    EXPECT_EQ(ev, nullptr);
    EXPECT_EQ(after, 1);  // the snapshot still ran; nothing dangled
}

}  // namespace
