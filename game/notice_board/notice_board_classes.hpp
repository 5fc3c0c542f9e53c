#pragma once

namespace orvik {

class ClassRegistry;

// The notice board's classes that scene files may name: the board records, the board with its
// pages and their need and reward items, and what opens it.
void register_notice_board_classes(ClassRegistry& registry);

}  // namespace orvik
