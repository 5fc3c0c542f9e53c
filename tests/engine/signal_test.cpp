/*
 * Checks the order in which a signal calls its slots, how a connection ends with its receiver, and
 * what a slot may change during an emit. A slot connected with a receiver is dropped when that
 * node is destroyed or passed to disconnect_all, while one connected alone is tied to no node.
 */
#include "engine/signal.hpp"

#include <gtest/gtest.h>

#include "engine/node.hpp"

namespace orvik {
namespace {

TEST(Signal, CallsSlotsInOrderWithArguments) {
    Signal<int, const std::string&> signal;
    Node receiver;
    std::string seen;
    signal.connect(receiver, [&](int n, const std::string& s) { seen += std::to_string(n) + s; });
    signal.connect([&](int n, const std::string&) {
        // Named first: at -O3 GCC 12 falsely warns (restrict) on a literal joined to a temporary string.
        const std::string doubled = std::to_string(n * 2);
        seen += "/" + doubled;
    });
    signal.emit(3, "x");
    EXPECT_EQ(seen, "3x/6");
}

TEST(Signal, ConnectionDiesWithItsReceiver) {
    Signal<> signal;
    int calls = 0;
    {
        // The inner scope destroys the receiver between the two emits, and the second must find
        // nothing left to call.
        Node receiver;
        signal.connect(receiver, [&] { ++calls; });
        signal.emit();
    }
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.connection_count(), 0u);
}

TEST(Signal, KnowsTheReceiversItCalls) {
    Signal<> signal;
    Node receiver;
    Node other;
    signal.connect([] {});
    EXPECT_FALSE(signal.connected_to(receiver)) << "a connection tied to no node calls no receiver";
    signal.connect(receiver, [] {});
    EXPECT_TRUE(signal.connected_to(receiver));
    EXPECT_FALSE(signal.connected_to(other));
    signal.disconnect_all(receiver);
    EXPECT_FALSE(signal.connected_to(receiver));
}

TEST(Signal, SlotMayConnectMoreWhileEmitting) {
    Signal<> signal;
    Node receiver;
    int calls = 0;
    signal.connect(receiver, [&] {
        ++calls;
        signal.connect(receiver, [&] { ++calls; });
    });
    signal.emit();  // the slot added during the emit waits for the next one
    EXPECT_EQ(calls, 1);
    // Two slots now run: the first adds one and connects a third, the second adds one, so calls
    // goes from 1 to 3.
    signal.emit();
    EXPECT_EQ(calls, 3);
}

TEST(Signal, SlotMayDisconnectOthersWhileEmitting) {
    Signal<> signal;
    Node first;
    Node second;
    int second_calls = 0;
    // This slot runs before the one it removes, so that one must be skipped within the same emit,
    // not only from the next.
    signal.connect(first, [&] { signal.disconnect_all(second); });
    signal.connect(second, [&] { ++second_calls; });
    signal.emit();
    signal.emit();
    EXPECT_EQ(second_calls, 0);
    EXPECT_EQ(signal.connection_count(), 1u);
}

}  // namespace
}  // namespace orvik
