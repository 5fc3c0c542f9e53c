#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/node_ref.hpp"

namespace orvik {

// A typed signal. A connection made with a receiver lives as long as the receiver: once the
// receiver node is freed the slot is dropped and never called.
template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    void connect(const Node& receiver, Slot slot) { slots_.push_back({receiver.anchor(), true, std::move(slot)}); }
    // A connection that is not tied to a node, for owners that outlive the sender.
    void connect(Slot slot) { slots_.push_back({nullptr, false, std::move(slot)}); }
    void disconnect_all(const Node& receiver) {
        std::erase_if(slots_, [&](const Connection& c) { return c.receiver == receiver.anchor(); });
    }
    void disconnect_all() { slots_.clear(); }
    size_t connection_count() const { return slots_.size(); }

    void emit(Args... args) {
        // Slots may connect or free nodes while we run: call a snapshot, in connection order.
        const size_t n = slots_.size();
        bool stale = false;
        for (size_t i = 0; i < n && i < slots_.size(); ++i) {
            if (slots_[i].tied && !slots_[i].receiver->node) {
                stale = true;
                continue;
            }
            Slot slot = slots_[i].slot;
            slot(args...);
        }
        if (stale) {
            std::erase_if(slots_, [](const Connection& c) { return c.tied && !c.receiver->node; });
        }
    }

private:
    struct Connection {
        std::shared_ptr<NodeAnchor> receiver;
        bool tied;
        Slot slot;
    };
    std::vector<Connection> slots_;
};

}  // namespace orvik
