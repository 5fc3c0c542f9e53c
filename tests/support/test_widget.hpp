#pragma once

#include <string>

#include "engine/class_registry.hpp"
#include "engine/node_2d.hpp"
#include "engine/signal.hpp"

namespace orvik::testing {

// A node class with one setting of every kind, a signal and two methods, for the tests of
// the class registry, the scene loader and the content check.
class TestWidget : public Node2D {
public:
    enum class Kind { None, Tools, Seeds };

    using Node2D::Node2D;
    std::string_view class_name() const override { return "TestWidget"; }

    Signal<> fired;

    bool flag() const { return flag_; }
    void set_flag(bool flag) { flag_ = flag; }
    int count() const { return count_; }
    void set_count(int count) { count_ = count; }
    double amount() const { return amount_; }
    void set_amount(double amount) { amount_ = amount; }
    const std::string& title() const { return title_; }
    void set_title(std::string title) { title_ = std::move(title); }
    Vec2 spot() const { return spot_; }
    void set_spot(Vec2 spot) { spot_ = spot; }
    const Color& tint() const { return tint_; }
    void set_tint(const Color& tint) { tint_ = tint; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string icon) { icon_ = std::move(icon); }
    const std::string& target() const { return target_; }
    void set_target(std::string target) { target_ = std::move(target); }
    Kind kind() const { return kind_; }
    void set_kind(Kind kind) { kind_ = kind; }
    const Variant& targets() const { return targets_; }
    void set_targets(const Variant& targets) { targets_ = targets; }
    const Variant& extra() const { return extra_; }
    void set_extra(const Variant& extra) { extra_ = extra; }

    void poke() { ++pokes_; }
    int pokes() const { return pokes_; }

private:
    bool flag_ = false;
    int count_ = 0;
    double amount_ = 0.0;
    std::string title_;
    Vec2 spot_;
    Color tint_;
    std::string icon_;
    std::string target_;
    Kind kind_ = Kind::None;
    Variant targets_;
    Variant extra_;
    int pokes_ = 0;
};

// Registers TestWidget (under the engine's Node2D, which must be registered too).
void register_test_widget(ClassRegistry& registry);

}  // namespace orvik::testing
