#include "engine/label.hpp"

#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"

namespace orvik {

std::string Label::displayed_text() const {
    const Translation* translation = tree() ? tree()->services().translation : nullptr;
    return translation ? std::string(translation->tr(text_)) : text_;
}

}  // namespace orvik
