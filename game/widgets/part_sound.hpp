#pragma once

#include <string>

#include "engine/node_ref.hpp"

namespace orvik {

class AudioPlayer;
class Node;

// The sound part of a component (an AudioPlayer in its scene), played for one moment of its
// work while sound is on. The designer's setting, when given, replaces the stream the component
// scene put on the part; a scene without the part is logged once and the component stays silent.
class PartSound {
public:
    void attach(const Node& owner, const char* part_path, const std::string& stream);
    void play(const Node& owner) const;

private:
    NodeRef<AudioPlayer> player_;
};

}  // namespace orvik
