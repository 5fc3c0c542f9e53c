#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/math.hpp"
#include "engine/node.hpp"
#include "engine/node_path_list.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"

namespace orvik {

// The type of a designer setting, which decides how a scene file's JSON value converts.
// Every setting reaches its setter as a Variant of one canonical form:
//   Bool -> bool, Int -> int, Real -> real, Enum -> int (a scene may give the name or the number),
//   Text / Image / Sound / NodePath / Scene -> text, Vec2 -> array [x, y] of reals,
//   Color -> array [r, g, b, a] of reals 0..1 (from "#RRGGBB" or "#RRGGBBAA"),
//   List -> array of the element type, Dictionary -> dictionary.
struct SettingType {
    enum class Kind { Bool, Int, Real, Text, Vec2, Color, Image, Sound, NodePath, Scene, Enum, List, Dictionary };

    Kind kind = Kind::Text;
    std::vector<std::string> enum_names;         // Enum: names by value, from 0
    std::shared_ptr<const SettingType> element;  // List: the element type

    static SettingType of(Kind kind) { return SettingType{kind, {}, nullptr}; }
    static SettingType enumeration(std::vector<std::string> names) { return {Kind::Enum, std::move(names), nullptr}; }
    static SettingType list_of(SettingType element) {
        return {Kind::List, {}, std::make_shared<const SettingType>(std::move(element))};
    }
    // As the scene format names it: "integer", "colour", "list of node paths", "one of none, tools, ...".
    std::string name() const;
    // The name with the form a colour is written in, for messages about a wrong value.
    std::string describe() const;
};

struct SettingInfo {
    std::string name;
    SettingType type;
    std::function<void(Node&, const Variant&)> set;
    std::function<Variant(const Node&)> get;
};

// A method that scene connections (no arguments) and the headless runner's `call` may invoke.
struct MethodInfo {
    enum class Arg { Text, Number, Bool };
    std::string name;
    std::vector<Arg> args;
    std::function<Variant(Node&, const std::vector<Variant>&)> call;
};

// A signal without arguments that scene files may connect by name.
struct SignalInfo {
    std::string name;
    std::function<Signal<>&(Node&)> get;
};

struct ClassInfo {
    std::string name;
    std::string parent;                             // empty for Node
    std::function<std::unique_ptr<Node>()> create;  // empty for abstract bases
    // A default-constructed instance to read the settings' defaults from, also of a base that
    // scenes cannot place; empty when the C++ class cannot be made on its own.
    std::function<std::unique_ptr<Node>()> prototype;
    std::vector<SettingInfo> settings;
    std::vector<MethodInfo> methods;
    std::vector<SignalInfo> signals;
};

// Converts between C++ setting values and their canonical Variant form.
template <class V>
struct SettingValue;

// Builds the registration of one class. A designer setting is one line, next to the class in
// its own file (`static void register_class(ClassRegistry&)`):
//   registry.add<UseItem>("UseItem", "Node2D")
//       .setting("use_id", &UseItem::use_id)                             // a plain member
//       .setting("use_sound", Kind::Sound, &UseItem::use_sound)          // a text that is a sound path
//       .setting("enable", &UseItem::enable, &UseItem::set_enable)       // setting it does work
//       .setting("show_group", &CompleteGroup::show_group, &CompleteGroup::_resolve)  // a NodePathList
//       .method("inicjalizuj", &UseItem::inicjalizuj)
//       .signal("ukonczone", &UseItem::ukonczone);
// The type follows from the member's C++ type (bool, int, int64_t, double, std::string, Vec2,
// Color, Variant for dictionaries, std::vector of those for lists, NodePathList for a list of
// node paths); texts that are images, sounds, scenes or node paths, enumerations and lists of
// such texts name their type.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M, class C>
    ClassBuilder& setting(std::string name, M C::*member) {
        return setting(std::move(name), SettingValue<M>::type(), member);
    }
    template <class M, class C>
    ClassBuilder& setting(std::string name, SettingType::Kind kind, M C::*member) {
        return setting(std::move(name), SettingType::of(kind), member);
    }
    template <class M, class C>
    requires(!std::is_function_v<M>) ClassBuilder& setting(std::string name, SettingType type, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the class");
        info_.settings.push_back(SettingInfo{
            std::move(name), std::move(type),
            [member](Node& node, const Variant& value) {
                static_cast<T&>(node).*member = SettingValue<M>::from(value);
            },
            [member](const Node& node) { return SettingValue<M>::to(static_cast<const T&>(node).*member); }});
        return *this;
    }

    // An accessor pair, for a setting whose change does work (an id that re-indexes, a path that
    // is resolved at once). Getters and setters may be inherited.
    template <class G, class S, class CG, class CS>
    ClassBuilder& setting(std::string name, G (CG::*getter)() const, void (CS::*setter)(S)) {
        using V = std::remove_cvref_t<G>;
        return setting(std::move(name), SettingValue<V>::type(), getter, setter);
    }
    template <class G, class S, class CG, class CS>
    ClassBuilder& setting(std::string name, SettingType::Kind kind, G (CG::*getter)() const, void (CS::*setter)(S)) {
        return setting(std::move(name), SettingType::of(kind), getter, setter);
    }
    template <class G, class S, class CG, class CS>
    ClassBuilder& setting(std::string name, SettingType type, G (CG::*getter)() const, void (CS::*setter)(S)) {
        static_assert(std::is_base_of_v<CG, T> && std::is_base_of_v<CS, T>,
                      "the getter and setter must belong to the class");
        using V = std::remove_cvref_t<G>;
        info_.settings.push_back(SettingInfo{
            std::move(name), std::move(type),
            [setter](Node& node, const Variant& value) {
                (static_cast<T&>(node).*setter)(SettingValue<V>::from(value));
            },
            [getter](const Node& node) { return SettingValue<V>::to((static_cast<const T&>(node).*getter)()); }});
        return *this;
    }
    // A list of node paths the holder reads when it is ready.
    template <class L, class C>
    requires std::same_as<L, NodePathList> ClassBuilder& setting(std::string name, L C::*member) {
        return _node_paths(std::move(name), member, [](T&) {});
    }
    // A list of node paths the holder resolves with `resolve`, which runs again when the list is
    // set after it was resolved.
    template <class L, class C, class R>
    requires std::same_as<L, NodePathList> ClassBuilder& setting(std::string name, L C::*member, void (R::*resolve)()) {
        static_assert(std::is_base_of_v<R, T>, "the resolving method must belong to the class");
        return _node_paths(std::move(name), member, [resolve](T& holder) { (holder.*resolve)(); });
    }
    // A setting read and written through Variants directly (lists of references and the like).
    ClassBuilder& setting(std::string name, SettingType type, std::function<Variant(const T&)> get,
                          std::function<void(T&, const Variant&)> set) {
        info_.settings.push_back(SettingInfo{std::move(name), std::move(type),
                                             [set](Node& node, const Variant& v) { set(static_cast<T&>(node), v); },
                                             [get](const Node& node) { return get(static_cast<const T&>(node)); }});
        return *this;
    }

    template <class C>
    ClassBuilder& method(std::string name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the class");
        info_.methods.push_back(MethodInfo{std::move(name), {}, [fn](Node& node, const std::vector<Variant>&) {
                                               (static_cast<T&>(node).*fn)();
                                               return Variant();
                                           }});
        return *this;
    }
    ClassBuilder& method(std::string name, std::vector<MethodInfo::Arg> args,
                         std::function<Variant(T&, const std::vector<Variant>&)> fn) {
        info_.methods.push_back(
            MethodInfo{std::move(name), std::move(args),
                       [fn](Node& node, const std::vector<Variant>& a) { return fn(static_cast<T&>(node), a); }});
        return *this;
    }

    template <class B>
    ClassBuilder& signal(std::string name, Signal<> B::*member) {
        info_.signals.push_back(
            SignalInfo{std::move(name), [member](Node& node) -> Signal<>& { return static_cast<T&>(node).*member; }});
        return *this;
    }

private:
    // The list's type is a parameter (always NodePathList) so that its SettingValue, defined
    // below with the others, is looked up when the class registers.
    template <class L, class C, class Resolve>
    ClassBuilder& _node_paths(std::string name, L C::*member, Resolve resolve) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the class");
        info_.settings.push_back(SettingInfo{
            std::move(name), SettingValue<L>::type(),
            [member, resolve](Node& node, const Variant& value) {
                T& holder = static_cast<T&>(node);
                L& list = holder.*member;
                list.set_paths(SettingValue<L>::from(value));
                if (list.resolved()) resolve(holder);
            },
            [member](const Node& node) { return SettingValue<L>::to(static_cast<const T&>(node).*member); }});
        return *this;
    }

    ClassInfo& info_;
};

// Every node class that scene files may name, with its settings, methods and signals.
// Lookups of settings, methods and signals search the class and then its bases.
class ClassRegistry {
public:
    // `parent` is the registered base class (empty only for "Node"). Abstract classes pass
    // `creatable = false`.
    template <class T>
    ClassBuilder<T> add(std::string name, std::string parent, bool creatable = true) {
        ClassInfo& info = _add(std::move(name), std::move(parent));
        if constexpr (std::is_default_constructible_v<T>) {
            if (creatable)
                info.create = [n = info.name] {
                    auto node = std::make_unique<T>();
                    node->set_name(n);
                    return node;
                };
            info.prototype = [] { return std::make_unique<T>(); };
        }
        return ClassBuilder<T>(info);
    }

    const ClassInfo* find(std::string_view name) const;
    // The registered class of a live node (its class_name()).
    const ClassInfo* find_for(const Node& node) const { return find(node.class_name()); }
    std::unique_ptr<Node> create(std::string_view name) const;

    const SettingInfo* find_setting(const ClassInfo& cls, std::string_view name) const;
    const MethodInfo* find_method(const ClassInfo& cls, std::string_view name) const;
    const SignalInfo* find_signal(const ClassInfo& cls, std::string_view name) const;
    // Settings of the class and its bases, bases first.
    std::vector<const SettingInfo*> all_settings(const ClassInfo& cls) const;
    std::vector<std::string> class_names() const;

private:
    ClassInfo& _add(std::string name, std::string parent);
    template <class Entry>
    const Entry* _find_in_chain(const ClassInfo& cls, std::vector<Entry> ClassInfo::*entries,
                                std::string_view name) const;
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> classes_;
};

template <>
struct SettingValue<bool> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Bool); }
    static bool from(const Variant& v) { return v.as_bool(); }
    static Variant to(bool b) { return b; }
};
template <>
struct SettingValue<int> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Int); }
    // Clamped, so an oversized number in a scene cannot wrap around to a negative count.
    static int from(const Variant& v) {
        return static_cast<int>(
            std::clamp<int64_t>(v.as_int(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    static Variant to(int i) { return i; }
};
template <>
struct SettingValue<int64_t> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Int); }
    static int64_t from(const Variant& v) { return v.as_int(); }
    static Variant to(int64_t i) { return i; }
};
template <>
struct SettingValue<double> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Real); }
    static double from(const Variant& v) { return v.as_real(); }
    static Variant to(double d) { return d; }
};
template <>
struct SettingValue<std::string> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Text); }
    static std::string from(const Variant& v) { return v.as_text(); }
    static Variant to(const std::string& s) { return s; }
};
template <>
struct SettingValue<Vec2> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Vec2); }
    static Vec2 from(const Variant& v);
    static Variant to(Vec2 v);
};
template <>
struct SettingValue<Color> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Color); }
    static Color from(const Variant& v);
    static Variant to(const Color& c);
};
template <>
struct SettingValue<Variant> {
    static SettingType type() { return SettingType::of(SettingType::Kind::Dictionary); }
    static const Variant& from(const Variant& v) { return v; }
    static Variant to(const Variant& v) { return v; }
};
// Lists travel as arrays of their elements' canonical form; a value that is no array is empty.
template <class E>
struct SettingValue<std::vector<E>> {
    static SettingType type() { return SettingType::list_of(SettingValue<E>::type()); }
    static std::vector<E> from(const Variant& v) {
        std::vector<E> out;
        if (const ArrayPtr& list = v.as_array()) {
            out.reserve(list->size());
            for (const Variant& element : *list) out.push_back(SettingValue<E>::from(element));
        }
        return out;
    }
    static Variant to(const std::vector<E>& values) {
        Array out;
        out.reserve(values.size());
        for (const E& value : values) out.push_back(SettingValue<E>::to(value));
        return Variant::new_array(std::move(out));
    }
};
// A list of node paths travels as its paths; its handles are the holder's to resolve.
template <>
struct SettingValue<NodePathList> {
    static SettingType type() { return SettingType::list_of(SettingType::of(SettingType::Kind::NodePath)); }
    static std::vector<std::string> from(const Variant& v) { return SettingValue<std::vector<std::string>>::from(v); }
    static Variant to(const NodePathList& list) { return SettingValue<std::vector<std::string>>::to(list.paths()); }
};
// Enumerations travel as their integer value.
template <class E>
requires std::is_enum_v<E>
struct SettingValue<E> {
    static E from(const Variant& v) { return static_cast<E>(v.as_int()); }
    static Variant to(E e) { return static_cast<int64_t>(e); }
};

}  // namespace orvik
