#pragma once

#include <string>

#include "engine/node.hpp"

namespace orvik {

class ClassRegistry;
class DropItemManager;

// What a seed grows into: its pace, how it is drawn as it grows and, in its child `DropItems`,
// the table its harvest is drawn from. Placed in the play scene beside the beds; a bed finds the
// definition of its seed in the group.
class PlantData : public Node {
public:
    static constexpr const char* group = "plant_data";

    // Joins the group itself, so designers need not.
    PlantData();
    std::string_view class_name() const override { return "PlantData"; }
    static void register_class(ClassRegistry& registry);

    // The harvest's drop table; null, with a log line, when the definition has none.
    DropItemManager* get_drop_items_data() const;

    // Designer settings.
    std::string need_seed;
    double speed = 0.01;
    bool change_size = true;
    double min_size = 0.2;
    double max_size = 1.0;
    bool time_replace_texture = false;
    std::string plant_view;
    std::string second_view;
};

}  // namespace orvik
