#pragma once

#include <string>

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The seed farmer: when the corn C seeds become available (a scene connection calls
// `_on_dostep_nasiona_kukurydzy_c`), he reveals their board, `show_kukurydza_c_table`.
class FarmerNasion : public Node2D {
public:
    FarmerNasion();
    std::string_view class_name() const override { return "FarmerNasion"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string show_kukurydza_c_table;  // node path; empty: the farmer reveals nothing

    void _on_dostep_nasiona_kukurydzy_c();
};

// The farmer at the crossroads: a figure that names the trader standing beside him and does
// nothing of his own.
class FarmerSkrzyzowanie : public Node2D {
public:
    FarmerSkrzyzowanie();
    std::string_view class_name() const override { return "FarmerSkrzyzowanie"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string handlarz;  // node path of the trader figure
};

}  // namespace orvik
