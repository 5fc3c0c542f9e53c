/*
 * Stores one recipe as plain values, each with a getter and a setter. No setter checks its value
 * or touches another field, so they can be called in any order, and the code that reads a recipe
 * has to interpret combinations itself. A field that is never set keeps the default given at the
 * bottom of the class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One recipe: the tool it starts with, one or two ingredients, the product and its bonus.
class CraftItemData : public KestData {
public:
    CraftItemData() : KestData("CraftItemData") {}
    std::string_view class_name() const override { return "CraftItemData"; }

    // The reference points into this record: it follows a later set_tool_id and ends with the
    // record. The other id getters work the same way.
    const std::string& tool_id() const { return tool_id_; }
    void set_tool_id(std::string id) { tool_id_ = std::move(id); }
    int64_t tool_count() const { return tool_count_; }
    void set_tool_count(int64_t count) { tool_count_ = count; }
    // An int, unlike the int64_t counts around it, so a value computed in 64 bits has to fit the
    // narrower type.
    int max_progress() const { return max_progress_; }
    void set_max_progress(int progress) { max_progress_ = progress; }

    const std::string& need_id() const { return need_id_; }
    void set_need_id(std::string id) { need_id_ = std::move(id); }
    int64_t need_count() const { return need_count_; }
    void set_need_count(int64_t count) { need_count_ = count; }
    bool need_no_cost() const { return need_no_cost_; }
    // Only stored: turning it on leaves need_count and the ids as they were.
    void set_need_no_cost(bool on) { need_no_cost_ = on; }
    const std::string& need_id_2() const { return need_id_2_; }
    void set_need_id_2(std::string id) { need_id_2_ = std::move(id); }
    int64_t need_count_2() const { return need_count_2_; }
    void set_need_count_2(int64_t count) { need_count_2_ = count; }

    const std::string& received_id() const { return received_id_; }
    void set_received_id(std::string id) { received_id_ = std::move(id); }
    int64_t received_count() const { return received_count_; }
    void set_received_count(int64_t count) { received_count_ = count; }
    int64_t received_limit() const { return received_limit_; }
    void set_received_limit(int64_t limit) { received_limit_ = limit; }
    int64_t bonus() const { return bonus_; }
    void set_bonus(int64_t bonus) { bonus_ = bonus; }

    bool tool_upgrade() const { return tool_upgrade_; }
    void set_tool_upgrade(bool on) { tool_upgrade_ = on; }
    bool is_tutorial() const { return is_tutorial_; }
    void set_is_tutorial(bool on) { is_tutorial_ = on; }

private:
    std::string tool_id_;
    int64_t tool_count_ = 1;
    int max_progress_ = 1;
    std::string need_id_;
    int64_t need_count_ = 1;
    bool need_no_cost_ = false;
    std::string need_id_2_;
    // Starts at 1 even while need_id_2_ is empty, so the count alone does not tell whether a
    // second ingredient was set.
    int64_t need_count_2_ = 1;
    std::string received_id_;
    int64_t received_count_ = 1;
    // Nothing in this class holds received_count_ to this value.
    int64_t received_limit_ = 0;
    int64_t bonus_ = 0;
    bool tool_upgrade_ = false;
    bool is_tutorial_ = false;
};

}  // namespace orvik
