/*
 * Keeps node classes by name, creates nodes from them and finds their settings, methods and
 * signals. Registration goes through _add(), whose ClassInfo the header's ClassBuilder then fills.
 * Lookups start at a class and follow the stored parent names upward, so a base may be registered
 * after the classes built on it. The rest words setting types for messages and converts Vec2 and
 * Color to and from arrays.
 */
#include "engine/class_registry.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace orvik {

namespace {

// A parent chain longer than this can only be a registration loop ("A" under "B" under "A").
constexpr int kMaxClassDepth = 64;

// Works together with name(): a list there calls plural() for its element, and nested lists
// recurse here. This gives "list of lists of integers", or "list of values, each one of none,
// tools" for a list of enumerations.
std::string plural(const SettingType& type) {
    using Kind = SettingType::Kind;
    switch (type.kind) {
    case Kind::Bool: return "true/false values";
    case Kind::Int: return "integers";
    case Kind::Real: return "numbers";
    case Kind::Text: return "texts";
    case Kind::Vec2: return "[x, y] pairs";
    case Kind::Color: return "colours";
    case Kind::Image: return "image paths";
    case Kind::Sound: return "sound paths";
    case Kind::NodePath: return "node paths";
    case Kind::Scene: return "scene paths";
    case Kind::Enum: return "values, each " + type.name();
    case Kind::List: return "lists of " + (type.element ? plural(*type.element) : std::string("values"));
    case Kind::Dictionary: return "dictionaries";
    }
    return "values";
}

}  // namespace

std::string SettingType::describe() const {
    return kind == Kind::Color ? name() + " \"#RRGGBB\" or \"#RRGGBBAA\"" : name();
}

std::string SettingType::name() const {
    switch (kind) {
    case Kind::Bool: return "true or false";
    case Kind::Int: return "integer";
    case Kind::Real: return "number";
    case Kind::Text: return "text";
    case Kind::Vec2: return "[x, y]";
    case Kind::Color: return "colour";
    case Kind::Image: return "image path";
    case Kind::Sound: return "sound path";
    case Kind::NodePath: return "node path";
    case Kind::Scene: return "scene path";
    case Kind::Enum: {
        std::string out = "one of ";
        for (size_t i = 0; i < enum_names.size(); ++i) {
            if (i > 0) out += ", ";
            out += enum_names[i];
        }
        return out;
    }
    case Kind::List: return "list of " + (element ? plural(*element) : std::string("values"));
    case Kind::Dictionary: return "dictionary";
    }
    return "value";
}

Vec2 SettingValue<Vec2>::from(const Variant& v) {
    const ArrayPtr& a = v.as_array();
    // Anything but an array of exactly two elements gives a default Vec2.
    if (!a || a->size() != 2) return {};
    return {(*a)[0].as_real(), (*a)[1].as_real()};
}

Variant SettingValue<Vec2>::to(Vec2 v) { return Variant::new_array({v.x, v.y}); }

Color SettingValue<Color>::from(const Variant& v) {
    const ArrayPtr& a = v.as_array();
    if (!a || a->size() < 3) return {};
    // Three elements mean full alpha: [1, 0, 0] becomes 1, 0, 0 with alpha 1.0. Elements past the
    // fourth are ignored.
    return {(*a)[0].as_real(), (*a)[1].as_real(), (*a)[2].as_real(), a->size() > 3 ? (*a)[3].as_real() : 1.0};
}

Variant SettingValue<Color>::to(const Color& c) { return Variant::new_array({c.r, c.g, c.b, c.a}); }

ClassInfo& ClassRegistry::_add(std::string name, std::string parent) {
    auto& slot = classes_[name];
    // A second registration is a programming slip; the later one wins so the game still runs.
    if (slot) log::line("ClassRegistry: " + name + " registered twice");
    // The ClassInfo lives on the heap, so the reference returned here stays good when the map
    // rehashes, but a second registration of the same name destroys it.
    slot = std::make_unique<ClassInfo>();
    slot->name = std::move(name);
    slot->parent = std::move(parent);
    return *slot;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(std::string(name));
    return it == classes_.end() ? nullptr : it->second.get();
}

// Null for an unknown name, and also for a class registered without a create function.
std::unique_ptr<Node> ClassRegistry::create(std::string_view name) const {
    const ClassInfo* info = find(name);
    return info && info->create ? info->create() : nullptr;
}

// The nearest class wins, so an entry hides a base's entry of the same name. A parent that is not
// registered, such as Node's empty one, makes find() return null and ends the walk; if A and B
// name each other, it stops after 64 steps. The result points into the class's vector, so adding
// entries to that class later can invalidate it.
template <class Entry>
const Entry* ClassRegistry::_find_in_chain(const ClassInfo& cls, std::vector<Entry> ClassInfo::*entries,
                                           std::string_view name) const {
    const ClassInfo* at = &cls;
    for (int depth = 0; at && depth < kMaxClassDepth; ++depth, at = find(at->parent)) {
        for (const Entry& entry : at->*entries) {
            if (entry.name == name) return &entry;
        }
    }
    return nullptr;
}

const SettingInfo* ClassRegistry::find_setting(const ClassInfo& cls, std::string_view name) const {
    return _find_in_chain(cls, &ClassInfo::settings, name);
}

const MethodInfo* ClassRegistry::find_method(const ClassInfo& cls, std::string_view name) const {
    return _find_in_chain(cls, &ClassInfo::methods, name);
}

const SignalInfo* ClassRegistry::find_signal(const ClassInfo& cls, std::string_view name) const {
    return _find_in_chain(cls, &ClassInfo::signals, name);
}

std::vector<const SettingInfo*> ClassRegistry::all_settings(const ClassInfo& cls) const {
    std::vector<const ClassInfo*> chain;
    const ClassInfo* at = &cls;
    for (int depth = 0; at && depth < kMaxClassDepth; ++depth, at = find(at->parent)) chain.push_back(at);
    std::vector<const SettingInfo*> out;
    // The chain was collected from the class upward, so walking it backwards puts bases first. An
    // overridden setting is listed at the overriding class's place, not at the base's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const SettingInfo& entry : (*it)->settings) {
            // A class may re-register a base's setting (a narrower type); the nearer one counts.
            if (find_setting(cls, entry.name) == &entry) out.push_back(&entry);
        }
    }
    return out;
}

std::vector<std::string> ClassRegistry::class_names() const {
    std::vector<std::string> names;
    names.reserve(classes_.size());
    for (const auto& [name, info] : classes_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace orvik
