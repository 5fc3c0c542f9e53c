/*
 * Turns registered classes into two Markdown tables, one of classes and one of settings.
 * class_reference() first looks the names up, then builds a row and a group of setting rows for
 * each class found. Defaults are read from prototype instances through the settings' own getters,
 * put into the form a scene writes and printed as spaced JSON. The cells for lists, types and
 * defaults pass through table_cell() last, when their text is complete.
 */
#include "engine/class_reference.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/json.hpp"

namespace orvik {

namespace {

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

// A pipe inside a table cell would split it, even inside a code span.
std::string table_cell(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

std::string code_span(const std::string& text) { return "`" + text + "`"; }

// Each channel is clamped to 0..1, scaled to 255 and rounded: 0.24 gives 61.2, so 61, written
// "3D". The channels 0.24, 0.42, 0.25, 1.0 give "#3D6B40"; with an alpha of 0.5 a fourth pair,
// "80", follows. Channels after the fourth are ignored.
std::string colour_text(const Array& channels) {
    std::string out = "#";
    for (size_t i = 0; i < channels.size() && i < 4; ++i) {
        if (i == 3 && channels[i].as_real() >= 1.0) break;  // opaque: "#RRGGBB"
        // Room for two digits and the closing zero; the clamp keeps the level at FF or below, so a
        // third digit cannot occur.
        char hex[3];
        const long level = std::lround(std::clamp(channels[i].as_real(), 0.0, 1.0) * 255.0);
        std::snprintf(hex, sizeof hex, "%02lX", level);
        out += hex;
    }
    return out;
}

// The canonical value as a scene writes it: enumerations by name, colours in hexadecimal.
Variant scene_form(const SettingType& type, const Variant& value) {
    using Kind = SettingType::Kind;
    switch (type.kind) {
    case Kind::Enum: {
        const int64_t index = value.as_int(-1);
        // A value that is no number, or an index outside the names, is shown as it stands. The
        // check for a negative index must come before the cast, which would turn -1 into a huge
        // number.
        if (value.is_number() && index >= 0 && static_cast<size_t>(index) < type.enum_names.size()) {
            return type.enum_names[static_cast<size_t>(index)];
        }
        return value;
    }
    case Kind::Color: return value.as_array() ? Variant(colour_text(*value.as_array())) : value;
    case Kind::List: {
        // A list without a value is shown as [], and a null dictionary below as {}, so the page
        // gives the empty form and not null.
        if (!value.as_array()) return Variant::new_array({});
        Array out;
        // Elements are converted by their own type, so a list of enumerations shows names and a
        // list of colours shows hexadecimal, at any depth of nesting.
        for (const Variant& element : *value.as_array())
            out.push_back(type.element ? scene_form(*type.element, element) : element);
        return Variant::new_array(std::move(out));
    }
    case Kind::Dictionary: return value.is_null() ? Variant::new_dictionary({}) : value;
    default: return value;
    }
}

// One line, spaced as the page's examples are: [100, 100], {"page": 1}.
std::string spaced_json(const Variant& value) {
    // Only brackets and separators are made here; keys and plain values go through to_json, and
    // nested collections come back through this function.
    std::vector<std::string> parts;
    if (const ArrayPtr& array = value.as_array()) {
        for (const Variant& element : *array) parts.push_back(spaced_json(element));
        return std::string("[").append(joined(parts, ", ")).append("]");
    }
    if (const DictionaryPtr& dictionary = value.as_dictionary()) {
        for (const auto& [key, member] : *dictionary)
            parts.push_back(to_json(Variant(key)) + ": " + spaced_json(member));
        return std::string("{").append(joined(parts, ", ")).append("}");
    }
    return to_json(value);
}

const char* argument_kind(MethodInfo::Arg arg) {
    switch (arg) {
    case MethodInfo::Arg::Text: return "text";
    case MethodInfo::Arg::Number: return "number";
    case MethodInfo::Arg::Bool: return "true or false";
    }
    // The switch has no default case, so a compiler can warn about an Arg added without a text;
    // this line serves values outside the enumeration.
    return "value";
}

std::string method_text(const MethodInfo& method) {
    if (method.args.empty()) return code_span(method.name);
    std::vector<std::string> kinds;
    for (const MethodInfo::Arg arg : method.args) kinds.push_back(argument_kind(arg));
    return code_span(method.name) + " (" + joined(kinds, ", ") + ")";
}

template <class Entry, class Text>
std::string list_cell(const std::vector<Entry>& entries, Text text) {
    // A dash marks "none", where an empty cell could look like an omission.
    if (entries.empty()) return "—";
    std::vector<std::string> parts;
    for (const Entry& entry : entries) parts.push_back(text(entry));
    return table_cell(joined(parts, ", "));
}

std::string class_row(const ClassInfo& cls) {
    const std::string name = cls.create ? cls.name : cls.name + " (base: not placed itself)";
    const std::string signals = list_cell(cls.signals, [](const SignalInfo& s) { return code_span(s.name); });
    const std::string methods = list_cell(cls.methods, method_text);
    return "| " + name + " | " + (cls.parent.empty() ? "—" : cls.parent) + " | " + signals + " | " + methods + " |\n";
}

std::string default_cell(const SettingInfo& setting, const Node* instance) {
    return instance ? code_span(spaced_json(scene_form(setting.type, setting.get(*instance)))) : "—";
}

// The class of the chain that registers the setting (the class itself or a base).
const ClassInfo* declaring_class(const ClassRegistry& registry, const ClassInfo& cls, const SettingInfo& setting) {
    // Starts at the class itself and climbs by parent name; the climb ends when the registry finds
    // no class of that name.
    for (const ClassInfo* at = &cls; at; at = registry.find(at->parent)) {
        for (const SettingInfo& own : at->settings) {
            // Compared by address, not by name: the setting must be the registry's own object,
            // since a copy would match nothing and give null.
            if (&own == &setting) return at;
        }
    }
    return nullptr;
}

// The rows of a class's own settings, then of the inherited ones whose default differs from their
// base's (a label of the game that draws bigger), which the base's rows do not show. The first
// row names the class; the others leave its cell empty, so the class reads as one group.
std::string settings_rows(const ClassRegistry& registry, const ClassInfo& cls) {
    // Null for a class without a prototype: its own settings are then listed with a dash as
    // default, and the inherited ones are left out, as there is nothing to compare.
    const std::unique_ptr<Node> instance = cls.prototype ? cls.prototype() : nullptr;
    std::string rows;
    const auto add_row = [&](const std::string& setting, const SettingInfo& info) {
        rows += "| " + (rows.empty() ? cls.name : std::string()) + " | " + setting + " | " +
                table_cell(info.type.name()) + " | " + table_cell(default_cell(info, instance.get())) + " |\n";
    };
    for (const SettingInfo& setting : cls.settings) add_row(code_span(setting.name), setting);
    if (!instance) return rows;
    std::map<const ClassInfo*, std::unique_ptr<Node>> bases;  // null for a base that cannot be made
    for (const SettingInfo* setting : registry.all_settings(cls)) {
        const ClassInfo* base = declaring_class(registry, cls, *setting);
        // The class's own settings already have their rows from the loop above.
        if (!base || base == &cls) continue;
        // Several settings often share a base, so its instance is made once and kept. A base
        // without a prototype keeps its null entry and is not tried again.
        auto [at, made] = bases.try_emplace(base);
        if (made && base->prototype) at->second = base->prototype();
        // Skipped only when a base instance exists and agrees. If the base reads 0.35 for
        // press_guard and this class does too, there is no row; if this class reads 0.5, there is
        // one. Without a base instance the row stays, since no row of the base shows a default.
        if (at->second && setting->get(*at->second) == setting->get(*instance)) continue;
        add_row(code_span(setting->name) + " (of " + base->name + ")", *setting);
    }
    return rows;
}

}  // namespace

// Classes keep the order of the names given, and a name given twice gets its rows twice.
ClassReference class_reference(const ClassRegistry& registry, const std::vector<std::string>& names) {
    ClassReference reference;
    std::vector<const ClassInfo*> classes;
    for (const std::string& name : names) {
        if (const ClassInfo* cls = registry.find(name)) {
            classes.push_back(cls);
        } else {
            reference.unknown.push_back(name);
        }
    }
    // With no class found the markdown stays empty, rather than holding a header without rows.
    if (classes.empty()) return reference;

    std::string& out = reference.markdown;
    out = "| Class | Parent | Signals | Methods |\n|---|---|---|---|\n";
    for (const ClassInfo* cls : classes) out += class_row(*cls);
    // Gathered before anything is written, so that the second table's header appears only when at
    // least one row follows it.
    std::string settings;
    std::vector<std::string> without_settings;
    for (const ClassInfo* cls : classes) {
        const std::string rows = settings_rows(registry, *cls);
        // Empty only when the class has neither settings of its own nor an inherited one that
        // earned a row; such classes are named in the closing sentence instead.
        if (rows.empty()) without_settings.push_back(cls->name);
        settings += rows;
    }
    if (!settings.empty()) out += "\n| Class | Setting | Type | Default |\n|---|---|---|---|\n" + settings;
    if (!without_settings.empty()) {
        out += std::string("\nNo settings of ") + (without_settings.size() == 1 ? "its" : "their") +
               " own: " + joined(without_settings, ", ") + ".\n";
    }
    return reference;
}

}  // namespace orvik
