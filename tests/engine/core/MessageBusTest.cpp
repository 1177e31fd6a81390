/*
 * Checks the message bus for call order, matching by argument type, changes to the listeners
 * during a post, and removal when their owner goes. The bus is static and shared by all tests, so
 * the Bus fixture clears it after each one. The last test uses the engine fixture instead, because
 * it needs a component that a scene can destroy.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace ocels {
namespace {

enum class Kind { A = 1, B = 2 };

class Bus : public ::testing::Test {
protected:
    void TearDown() override { MessageBus::Clear(); }
};

TEST_F(Bus, LastRegisteredIsCalledFirstAndSignaturesAreSeparate) {
    std::vector<std::string> calls;
    MessageBus::AddListener(Kind::A, [&] { calls.push_back("first"); });
    MessageBus::AddListener(Kind::A, [&] { calls.push_back("second"); });
    MessageBus::AddListener<bool>(Kind::A, [&](bool v) { calls.push_back(v ? "bool true" : "bool false"); });
    MessageBus::AddListener<std::string>(Kind::A, [&](const std::string& s) { calls.push_back("text " + s); });
    MessageBus::Post(Kind::A);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    calls.clear();
    MessageBus::Post(Kind::A, true);
    // A string literal reaches the std::string listener and not the bool one, although a pointer
    // converts to bool implicitly.
    MessageBus::Post(Kind::A, "hello");
    MessageBus::Post(Kind::B);
    EXPECT_EQ(calls, (std::vector<std::string>{"bool true", "text hello"}));
}

TEST_F(Bus, ObserversMayRemoveThemselvesAndOthersDuringAPost) {
    std::vector<std::string> calls;
    ListenerId a = 0, c = 0;
    a = MessageBus::AddListener(Kind::A, [&] { calls.push_back("a"); });
    MessageBus::AddListener(Kind::A, [&] {
        calls.push_back("b");
        MessageBus::RemoveListener(a);
    });
    c = MessageBus::AddListener(Kind::A, [&] {
        calls.push_back("c");
        MessageBus::RemoveListener(c);
        // A listener added during a post is not called by that post. The first post runs c, then
        // b, which removes a before its turn. The second starts with "added", the newest, and then
        // runs b.
        MessageBus::AddListener(Kind::A, [&] { calls.push_back("added"); });
    });
    MessageBus::Post(Kind::A);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));
    calls.clear();
    MessageBus::Post(Kind::A);
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "b"}));
}

TEST_F(Bus, SubscriptionLeavesWhenDropped) {
    int n = 0;
    {
        Subscription s(MessageBus::AddListener<int>(Kind::B, [&](int v) { n += v; }));
        MessageBus::Post(Kind::B, 3);
    }
    MessageBus::Post(Kind::B, 3);
    // Only the first post counts: a listener that outlived the scope would have made this 6.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(MessageBus::ListenerCount(), 0u);
}

class Listener : public Component {
    OCELS_COMPONENT(Listener)
public:
    void Awake() override {
        // Nothing here unsubscribes by hand: Observe ties the listener to the component, so
        // destroying the component removes it.
        Observe(Kind::A, [this] { heard++; });
    }
    int heard = 0;
};

using BusInScene = test::EngineTest;

TEST_F(BusInScene, ADestroyedComponentHearsNothing) {
    LoadScene([](Scene& s) { s.CreateObject("L").AddComponent<Listener>(); });
    auto* l = scene().Find("L")->GetComponent<Listener>();
    MessageBus::Post(Kind::A);
    EXPECT_EQ(l->heard, 1);
    scene().Destroy(l->gameObject());
    Frames(1);
    MessageBus::Post(Kind::A);  // would touch freed memory if the observer stayed
    EXPECT_EQ(MessageBus::ListenerCount(), 0u);
}

}  // namespace
}  // namespace ocels
