#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/node.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

// A typed signal. A connection made with a receiver lives as long as the receiver: once the
// receiver node is freed the slot is dropped and never called.
template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    void connect(const Node& receiver, Slot slot) {
        slots_.push_back({receiver.anchor(), true, false, std::move(slot)});
    }
    // A connection that is not tied to a node, for owners that outlive the sender.
    void connect(Slot slot) { slots_.push_back({nullptr, false, false, std::move(slot)}); }
    void disconnect_all(const Node& receiver) {
        for (Connection& c : slots_) {
            if (c.receiver == receiver.anchor()) c.dropped = true;
        }
        _compact();
    }
    void disconnect_all() {
        for (Connection& c : slots_) c.dropped = true;
        _compact();
    }
    // Whether a live connection calls `receiver`, as a scene connection to it does.
    bool connected_to(const Node& receiver) const {
        for (const Connection& c : slots_) {
            if (c.live() && c.tied && c.receiver == receiver.anchor()) return true;
        }
        return false;
    }
    size_t connection_count() const {
        size_t live = 0;
        for (const Connection& c : slots_) live += c.live() ? 1 : 0;
        return live;
    }

    // Calls the slots in connection order. Slots connected meanwhile wait for the next emit;
    // slots may connect and disconnect while it runs: a deque keeps the running slot in place
    // when others are added, and removals wait until the outermost emit is done.
    void emit(Args... args) {
        const size_t count = slots_.size();
        ++emitting_;
        for (size_t i = 0; i < count; ++i) {
            if (slots_[i].live()) slots_[i].slot(args...);
        }
        --emitting_;
        _compact();
    }

private:
    struct Connection {
        std::shared_ptr<NodeAnchor> receiver;
        bool tied;
        bool dropped;
        Slot slot;

        bool live() const { return !dropped && (!tied || receiver->node); }
    };

    void _compact() {
        if (emitting_ > 0) return;
        std::erase_if(slots_, [](const Connection& c) { return !c.live(); });
    }

    std::deque<Connection> slots_;
    int emitting_ = 0;
};

}  // namespace orvik
