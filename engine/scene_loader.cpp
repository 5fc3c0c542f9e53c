/*
 * Builds a tree of nodes from JSON scene files and checks the values on their way in. instantiate
 * hands a file to _build_file, which takes the parsed form from a cache, lets _build walk the
 * descriptions depth first and makes the connections last, when the file's whole tree stands. An
 * "instance" leads from _create back into _build_file, with the error list and the stack of open
 * files shared between the levels. Faults are collected and logged through _report, and building
 * goes on with a placeholder node or without the faulty entry; a null result means the top file
 * itself could not be used.
 */
#include "engine/scene_loader.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/class_registry.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

namespace orvik {

namespace {

namespace fs = std::filesystem;

// Scenes nest two JSON levels per node level (the node and its "children"), so this allows
// some sixty levels of nodes while still stopping a runaway file.
constexpr int kSceneJsonDepth = 128;
// Instances inside instances deeper than this are taken for a cycle the stack did not catch.
constexpr size_t kMaxInstanceDepth = 32;

// Any other key in a node description is reported but does not stop the node. "comment" is
// accepted and then ignored, which lets a scene carry notes.
constexpr std::string_view kNodeKeys[] = {"type",     "instance", "name",        "groups",
                                          "settings", "children", "connections", "comment"};
// _connect also walks this list to demand each key, so a key added here becomes mandatory in every
// connection.
constexpr std::string_view kConnectionKeys[] = {"from", "signal", "to", "method"};

// Stands in for a node that could not be made, so its children and the rest of the scene
// still build; its settings are not applied, as they belonged to the missing class.
class MissingNode final : public Node {
public:
    using Node::Node;
};

template <size_t N>
bool is_one_of(std::string_view key, const std::string_view (&keys)[N]) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// The path as a cache key and file name: normalised, relative, and inside the content folder.
std::optional<std::string> content_relative(std::string_view path) {
    // Works on the text alone. Normalising comes before the check, so "a/../../b" turns into
    // "../b" and is refused, while "ui/../menu.json" turns into "menu.json" and shares that file's
    // cache entry.
    if (path.empty()) return std::nullopt;
    const fs::path normal = fs::path(path).lexically_normal();
    if (normal.is_absolute() || normal.empty() || *normal.begin() == "..") return std::nullopt;
    return normal.generic_string();
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The offending value as the designer wrote it, cut short when long.
std::string shown(const Variant& value) {
    std::string text = to_json(value);
    // 61 bytes become the first 57 and "...", 60 in all.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// Paths count from the file's top node, which is written "." and has an empty parent path. Its
// child is "Panel" rather than "./Panel", and the child of that is "Panel/Play".
std::string child_path(const std::string& parent_path, const std::string& name) {
    if (parent_path.empty()) return ".";
    if (parent_path == ".") return name;
    return parent_path + "/" + name;
}

// The name of a node the file leaves unnamed: its class, or the instanced file's name.
std::string default_name(const Dictionary& description) {
    // An empty "type" falls through to the instance, where the stem drops folder and extension:
    // "ui/menu.json" gives "menu".
    if (const Variant& type = description.get("type"); type.is_text() && !type.as_text().empty()) return type.as_text();
    if (const Variant& instance = description.get("instance"); instance.is_text()) {
        if (std::string stem = fs::path(instance.as_text()).stem().string(); !stem.empty()) return stem;
    }
    return "Node";
}

// Node paths are joined with "/" and write the top node as ".", so a name of that kind would make
// them ambiguous.
bool valid_node_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// An integer passes as it is, a real only when it is whole: 3.0 gives 3, 3.5 gives nothing. The
// range test also keeps the cast defined, as a real beyond int64_t has no valid conversion.
std::optional<int64_t> integral(const Variant& value) {
    if (value.is_int()) return value.as_int();
    if (!value.is_real()) return std::nullopt;
    const double d = value.as_real();
    // Past 2^53 a real no longer names one integer.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740992.0) return std::nullopt;
    return static_cast<int64_t>(d);
}

// Takes "#rrggbb" or "#rrggbbaa", in either letter case; without the last pair alpha stays 1.0.
// "#ff8000" holds the pairs 255, 128 and 0, which give about 1.0, 0.502 and 0.0.
std::optional<Variant> parse_hex_color(std::string_view text) {
    // The length is tested first, so text[0] exists, and both lengths leave whole pairs after the
    // '#', so `j` stays inside the text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    double channels[4] = {1.0, 1.0, 1.0, 1.0};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            const char ch = text[j];
            int digit = 0;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return std::nullopt;
            // The earlier digit moves up one place: "80" gives 8, then 8 * 16 + 0 = 128.
            value = value * 16 + digit;
        }
        channels[c] = value / 255.0;
    }
    return Variant::new_array({channels[0], channels[1], channels[2], channels[3]});
}

// The canonical form from the scripts' side: [r, g, b] or [r, g, b, a], channels 0..1.
std::optional<Variant> color_from_array(const Array& items) {
    if (items.size() != 3 && items.size() != 4) return std::nullopt;
    // Three items leave alpha at 1.0, so [1, 0, 0] comes out as [1, 0, 0, 1]. A channel outside
    // 0..1 refuses the whole colour instead of being clamped.
    double channels[4] = {0.0, 0.0, 0.0, 1.0};
    for (size_t c = 0; c < items.size(); ++c) {
        if (!items[c].is_number() || items[c].as_real() < 0.0 || items[c].as_real() > 1.0) return std::nullopt;
        channels[c] = items[c].as_real();
    }
    return Variant::new_array({channels[0], channels[1], channels[2], channels[3]});
}

// Parsed scenes are shared by every instance, so a node must get its own containers.
Variant deep_copy(const Variant& value) {
    if (const ArrayPtr& array = value.as_array()) {
        Array out;
        out.reserve(array->size());
        for (const Variant& item : *array) out.push_back(deep_copy(item));
        return Variant::new_array(std::move(out));
    }
    if (const DictionaryPtr& dictionary = value.as_dictionary()) {
        Dictionary out;
        out.reserve(dictionary->size());
        for (const auto& [key, item] : *dictionary) out.set(key, deep_copy(item));
        return Variant::new_dictionary(std::move(out));
    }
    // What is neither a list nor a dictionary has no container inside, so a plain copy will do.
    return value;
}

}  // namespace

// An empty node path stands for a fault of the file as a whole. _report also uses this text to
// recognise a fault it has already logged.
std::string ContentError::to_text() const {
    if (node_path.empty()) return file + ": " + message;
    return file + " " + node_path + ": " + message;
}

// The outcome of reading one file, failures included. `error` must be looked at first: only when
// it is empty may the dictionary of `root` be dereferenced.
struct SceneLoader::Parsed {
    Variant root;  // the top node's description, a dictionary, when `error` is empty
    std::string error;
};

// The state of building one scene file: where faults go, which files are open on the way
// here (to catch instancing cycles), and the connections to make once the file's tree stands.
struct SceneLoader::Build {
    // The normalised path, so the faults of a file carry one name however its instances spell it.
    std::string file;
    // This list and the stack below are shared by the nested builds of one instantiate call, while
    // the connections belong to this file alone.
    std::vector<ContentError>& errors;
    std::vector<std::string>& instancing;
    std::vector<std::pair<Variant, std::string>> connections;  // description, node path where written
};

SceneLoader::SceneLoader(const ClassRegistry& registry, fs::path content_dir)
    : registry_(registry), content_dir_(std::move(content_dir)) {}

// Defined here, where Parsed is complete: the cache owns its entries through unique_ptr, which
// needs the whole type to delete them.
SceneLoader::~SceneLoader() = default;

// Faults are appended to the caller's list without clearing it; with no list given they are still
// logged. A tree can come back although faults were added, so a caller that wants a faultless
// scene must look at the list too.
std::unique_ptr<Node> SceneLoader::instantiate(std::string_view file, std::vector<ContentError>* errors) {
    std::vector<ContentError> local;
    std::vector<ContentError>& out = errors ? *errors : local;
    std::vector<std::string> instancing;
    std::string failure;
    std::unique_ptr<Node> top = _build_file(std::string(file), out, instancing, failure);
    // Only the top file's failure is reported here, without a node path. That of an instanced file
    // is reported by _create, at the node that asked for it.
    if (!top) _report(out, {std::string(file), "", failure});
    return top;
}

// On failure returns null and fills `failure` without reporting it, as only the caller knows which
// node to blame. The early returns all come before the push onto `instancing`, so none of them
// leaves a stale entry there.
std::unique_ptr<Node> SceneLoader::_build_file(const std::string& file, std::vector<ContentError>& errors,
                                               std::vector<std::string>& instancing, std::string& failure) {
    const std::optional<std::string> key = content_relative(file);
    if (!key) {
        failure = "a scene path must lie inside the content folder";
        return nullptr;
    }
    // The stack holds the files being built at this moment, not those already finished, so one
    // file may be instanced many times side by side. When a.json holds b.json and that holds
    // a.json again, the text reads "instancing cycle: a.json -> b.json -> a.json".
    if (auto open = std::find(instancing.begin(), instancing.end(), *key); open != instancing.end()) {
        failure = "instancing cycle:";
        for (auto it = open; it != instancing.end(); ++it) failure += " " + *it + " ->";
        failure += " " + *key;
        return nullptr;
    }
    // The top file counts as a level: with 32 files open, the next one is refused.
    if (instancing.size() >= kMaxInstanceDepth) {
        failure = "instances nested deeper than " + std::to_string(kMaxInstanceDepth) + " levels";
        return nullptr;
    }
    // Nested builds add files to the cache while this reference is in use. It stays valid because
    // each entry lives behind its own unique_ptr and does not move with the container.
    const Parsed& parsed = _parsed(*key);
    if (!parsed.error.empty()) {
        failure = parsed.error;
        return nullptr;
    }

    instancing.push_back(*key);
    Build build{*key, errors, instancing, {}};
    std::unique_ptr<Node> top = _build(build, *parsed.root.as_dictionary(), "");
    // Made only now, so a connection may name a node written further down in the file. An
    // instanced file has already made its own connections inside its own _build_file call, with
    // paths from its own top node.
    for (const auto& [connection, node_path] : build.connections) _connect(build, *top, connection, node_path);
    instancing.pop_back();
    return top;
}

// The first call for a file fills its slot and later calls return it as it stands. A failure is
// kept as well, so a file that was missing or damaged is not tried again while the slot exists.
const SceneLoader::Parsed& SceneLoader::_parsed(const std::string& file) {
    std::unique_ptr<Parsed>& slot = parsed_[file];
    if (slot) return *slot;
    slot = std::make_unique<Parsed>();
    const fs::path path = content_dir_ / file;
    // With the error code the lookup does not throw; a failed one counts as no such file.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        slot->error = "no such scene file in the content folder";
        return *slot;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tells whether the open worked, as copying through rdbuf leaves the state of `in` alone. An
    // empty file gets past this and is left to the parser.
    if (!in) {
        slot->error = "cannot read the file";
        return *slot;
    }
    JsonError error;
    std::optional<Variant> root = parse_json_document(text.str(), &error, kSceneJsonDepth);
    if (!root) {
        slot->error = error.message;
    } else if (!root->is_dictionary()) {
        slot->error = "not a scene: the file must hold one JSON object";
    } else {
        slot->root = std::move(*root);
    }
    return *slot;
}

// Makes the node of one description with everything below it. A bad description still gives a
// node, since _create answers it with a MissingNode, so one fault does not take the rest of the
// scene along.
std::unique_ptr<Node> SceneLoader::_build(Build& build, const Dictionary& description, const std::string& parent_path) {
    const Variant& name = description.get("name");
    const bool named = name.is_text() && valid_node_name(name.as_text());
    // Until the node exists, faults are placed at the name it will get.
    std::string node_path = child_path(parent_path, named ? name.as_text() : default_name(description));
    std::unique_ptr<Node> node = _create(build, description, node_path);
    // For an instance this replaces the name its own file gave the top node.
    if (named) node->set_name(name.as_text());
    // Taken again from the node itself, because the name assumed above may be wrong: an unnamed
    // instance keeps the name of its own top node, not that of the file.
    node_path = child_path(parent_path, node->name());
    // A name that is left out or null is no fault; the node goes by the name it already has.
    if (!name.is_null() && !named) {
        _report(build.errors, {build.file, node_path, "\"name\" must be a text without \"/\", got " + shown(name)});
    }

    for (const auto& [key, value] : description) {
        if (!is_one_of(key, kNodeKeys)) _report(build.errors, {build.file, node_path, "unknown key " + in_quotes(key)});
    }
    _add_groups(build, *node, description.get("groups"), node_path);
    // Settings go on before this description's children are built, so a setter cannot count on
    // finding them. For an instance they come on top of those from its own file. The test also
    // skips an instance whose own top node could not be made.
    if (!dynamic_cast<MissingNode*>(node.get())) _apply_settings(build, *node, description.get("settings"), node_path);
    _add_children(build, *node, description.get("children"), node_path);
    // Gathered after the children, so within a file a child's connections are made before those of
    // its parent.
    _collect_connections(build, description.get("connections"), node_path);
    return node;
}

std::unique_ptr<Node> SceneLoader::_create(Build& build, const Dictionary& description, const std::string& node_path) {
    const Variant& type = description.get("type");
    const Variant& instance = description.get("instance");
    // Gives the placeholder the name the node would have had, so that the paths of its children
    // stay as written.
    const auto missing = [&](std::string message) -> std::unique_ptr<Node> {
        _report(build.errors, {build.file, node_path, std::move(message)});
        return std::make_unique<MissingNode>(default_name(description));
    };

    // Equal answers mean that both keys are given or neither is. A key written as null counts as
    // left out.
    if (type.is_null() == instance.is_null()) {
        return missing(type.is_null() ? "a node needs a \"type\" or an \"instance\""
                                      : "a node has either a \"type\" or an \"instance\", not both");
    }
    if (!instance.is_null()) {
        if (!instance.is_text()) return missing("\"instance\" must be a scene path, got " + shown(instance));
        const std::string& file = instance.as_text();
        std::string failure;
        // Faults inside the instanced file go to the same list under that file's name; only a
        // failure to build it at all is placed at this node.
        std::unique_ptr<Node> node = _build_file(file, build.errors, build.instancing, failure);
        if (!node) return missing("cannot instance " + in_quotes(file) + ": " + failure);
        return node;
    }

    if (!type.is_text()) return missing("\"type\" must be a class name, got " + shown(type));
    const std::string& class_name = type.as_text();
    const ClassInfo* cls = registry_.find(class_name);
    if (!cls) return missing("unknown class " + in_quotes(class_name));
    if (!cls->create) return missing("class " + class_name + " cannot be placed in a scene on its own");
    std::unique_ptr<Node> node = cls->create();
    // A class that forgot to name itself would be looked up as its base and lose its settings.
    if (node->class_name() != class_name) {
        _report(build.errors, {build.file, node_path,
                               "class " + class_name + " calls itself " + in_quotes(node->class_name()) +
                                   " (class_name() not overridden)"});
    }
    return node;
}

void SceneLoader::_apply_settings(Build& build, Node& node, const Variant& settings, const std::string& node_path) {
    if (settings.is_null()) return;
    if (!settings.is_dictionary()) {
        _report(build.errors, {build.file, node_path, "\"settings\" must be an object, got " + shown(settings)});
        return;
    }
    // Found through the node rather than the "type" key, as the description of an instance has
    // none. Without a class, each setting below is reported as unknown.
    const ClassInfo* cls = registry_.find_for(node);
    for (const auto& [name, value] : *settings.as_dictionary()) {
        const SettingInfo* entry = cls ? registry_.find_setting(*cls, name) : nullptr;
        if (!entry) {
            _report(build.errors, {build.file, node_path,
                                   "unknown setting " + in_quotes(name) + " for " + std::string(node.class_name())});
            continue;
        }
        std::string why;
        // Converted before the setter runs, so the setter gets a value of the declared type. A
        // setting that does not convert is skipped, and the node keeps what it had.
        std::optional<Variant> converted = convert_setting(entry->type, value, &why);
        if (!converted) {
            _report(build.errors, {build.file, node_path, "setting " + in_quotes(name) + ": " + why});
            continue;
        }
        entry->set(node, *converted);
    }
}

void SceneLoader::_add_groups(Build& build, Node& node, const Variant& groups, const std::string& node_path) {
    if (groups.is_null()) return;
    if (!groups.is_array()) {
        _report(build.errors, {build.file, node_path, "\"groups\" must be a list of texts, got " + shown(groups)});
        return;
    }
    for (const Variant& group : *groups.as_array()) {
        // A bad entry is reported and passed over; the other groups still count.
        if (group.is_text() && !group.as_text().empty()) {
            node.add_to_group(group.as_text());
        } else {
            _report(build.errors, {build.file, node_path, "a group must be a text, got " + shown(group)});
        }
    }
}

// For an instance these children join the ones its own file gave the node, so a name can also
// clash with one of those.
void SceneLoader::_add_children(Build& build, Node& node, const Variant& children, const std::string& node_path) {
    if (children.is_null()) return;
    if (!children.is_array()) {
        _report(build.errors, {build.file, node_path, "\"children\" must be a list of nodes, got " + shown(children)});
        return;
    }
    const Array& items = *children.as_array();
    for (size_t i = 0; i < items.size(); ++i) {
        // A faulty item is skipped, but the count in the message follows the place in the file,
        // starting from 1.
        if (!items[i].is_dictionary()) {
            _report(build.errors, {build.file, node_path,
                                   "child " + std::to_string(i + 1) + " is not an object: " + shown(items[i])});
            continue;
        }
        std::unique_ptr<Node> child = _build(build, *items[i].as_dictionary(), node_path);
        // Paths can only reach the first of two same-named siblings.
        if (node.find_child(child->name())) {
            _report(build.errors, {build.file, child_path(node_path, child->name()),
                                   "another child of the same parent has this name"});
        }
        // Added even when the name is taken: the report above does not drop the node.
        node.add_child(std::move(child));
    }
}

void SceneLoader::_collect_connections(Build& build, const Variant& connections, const std::string& node_path) {
    if (connections.is_null()) return;
    if (!connections.is_array()) {
        _report(build.errors, {build.file, node_path, "\"connections\" must be a list, got " + shown(connections)});
        return;
    }
    // The path goes along only to place faults; the two ends of a connection are looked up from
    // the file's top node.
    for (const Variant& connection : *connections.as_array()) build.connections.emplace_back(connection, node_path);
}

// "from" and "to" are paths from the file's top node, even when the connection is written deeper
// in the tree. An unknown key is reported and the connection still made; any other fault gives it
// up.
void SceneLoader::_connect(Build& build, Node& top, const Variant& connection, const std::string& node_path) {
    const auto fail = [&](std::string message) { _report(build.errors, {build.file, node_path, std::move(message)}); };
    if (!connection.is_dictionary()) return fail("a connection must be an object, got " + shown(connection));
    const Dictionary& d = *connection.as_dictionary();
    for (const auto& [key, value] : d) {
        if (!is_one_of(key, kConnectionKeys)) fail("connection: unknown key " + in_quotes(key));
    }
    // Past this loop the four values are known to be non-empty texts, so they are read below
    // without further tests.
    for (std::string_view key : kConnectionKeys) {
        const Variant& value = d.get(key);
        if (!value.is_text() || value.as_text().empty())
            return fail("connection: " + in_quotes(key) + " must be a non-empty text");
    }
    const std::string& from = d.get("from").as_text();
    const std::string& signal = d.get("signal").as_text();
    const std::string& to = d.get("to").as_text();
    const std::string& method = d.get("method").as_text();
    const std::string what = "connection " + from + " " + signal + " -> " + to + " " + method + ": ";

    Node* sender = top.get_node(from);
    if (!sender) return fail(what + "no node at " + in_quotes(from));
    Node* receiver = top.get_node(to);
    if (!receiver) return fail(what + "no node at " + in_quotes(to));
    // Signal and method are looked up in the registry now, so a misspelt name shows when the scene
    // is built and not when the signal fires.
    const ClassInfo* sender_class = registry_.find_for(*sender);
    const SignalInfo* signal_spec = sender_class ? registry_.find_signal(*sender_class, signal) : nullptr;
    if (!signal_spec) return fail(what + std::string(sender->class_name()) + " has no signal " + in_quotes(signal));
    const ClassInfo* receiver_class = registry_.find_for(*receiver);
    const MethodInfo* method_spec = receiver_class ? registry_.find_method(*receiver_class, method) : nullptr;
    if (!method_spec) return fail(what + std::string(receiver->class_name()) + " has no method " + in_quotes(method));
    if (!method_spec->args.empty())
        return fail(what + "method " + in_quotes(method) + " takes arguments, which a connection cannot give");

    // The connection outlives this call, so it captures a reference that can be asked whether the
    // receiver is still there, not the bare pointer; when the node is gone the signal does
    // nothing. The argument list passed is empty, which is why methods with arguments were turned
    // away above.
    signal_spec->get(*sender).connect(*receiver, [target = receiver->ref(), call = method_spec->call] {
        if (Node* node = target.get()) call(*node, {});
    });
}

// Every fault reaches the list, but the same text is logged only the first time, so a faulty scene
// instanced again and again does not flood the log. The text is made before `error` is moved away.
void SceneLoader::_report(std::vector<ContentError>& errors, ContentError error) {
    std::string text = error.to_text();
    if (logged_.insert(text).second) log::line("Scene: " + text);
    errors.push_back(std::move(error));
}

// A returned text means a fault and nullopt means that the file is there. Only its existence is
// tested; the contents are not read.
std::optional<std::string> SceneLoader::_content_file_error(const std::string& path) const {
    const std::optional<std::string> relative = content_relative(path);
    if (!relative) return in_quotes(path) + " lies outside the content folder";
    std::error_code ec;
    if (!fs::is_regular_file(content_dir_ / *relative, ec))
        return "no file " + in_quotes(path) + " in the content folder";
    return std::nullopt;
}

// Checks a value against the declared type and returns it in the form the setter receives: whole
// reals as integers, enum names as their index, colours as four channels. nullopt means refused,
// with the reason in `error` when given; on success `error` is left untouched.
std::optional<Variant> SceneLoader::convert_setting(const SettingType& type, const Variant& value,
                                                    std::string* error) const {
    using Kind = SettingType::Kind;
    const auto fail = [&](std::string why) -> std::optional<Variant> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const auto wrong = [&] { return fail("expected " + type.describe() + ", got " + shown(value)); };

    switch (type.kind) {
    case Kind::Bool:
        if (!value.is_bool()) return wrong();
        return value;
    case Kind::Int:
        if (std::optional<int64_t> i = integral(value)) return Variant(*i);
        return wrong();
    case Kind::Real:
        if (!value.is_number()) return wrong();
        // An integer is accepted and widened, so the setter gets a real for 5 as well as for 5.0.
        return Variant(value.as_real());
    case Kind::Text:
    case Kind::NodePath:
        // A node path is checked only for being a text, because the tree it points into is still
        // being built while settings are applied.
        if (!value.is_text()) return wrong();
        return value;
    case Kind::Image:
    case Kind::Sound:
    case Kind::Scene:
        if (!value.is_text()) return wrong();
        if (value.as_text().empty()) return value;  // no file chosen yet
        if (std::optional<std::string> why = _content_file_error(value.as_text())) return fail(*why);
        // Handed on as written, not in the normalised form used for the check.
        return value;
    case Kind::Vec2: {
        const ArrayPtr& items = value.as_array();
        if (!items || items->size() != 2 || !(*items)[0].is_number() || !(*items)[1].is_number()) return wrong();
        // A new list, so the node does not share the one in the cached scene, and both numbers
        // become reals.
        return Variant::new_array({(*items)[0].as_real(), (*items)[1].as_real()});
    }
    case Kind::Color: {
        std::optional<Variant> color;
        if (value.is_text())
            color = parse_hex_color(value.as_text());
        else if (const ArrayPtr& items = value.as_array())
            color = color_from_array(*items);
        // Still empty when the value is neither text nor list, or when its parser refused it.
        if (!color) return wrong();
        return color;
    }
    case Kind::Enum: {
        if (value.is_text()) {
            const auto& names = type.enum_names;
            const auto it = std::find(names.begin(), names.end(), value.as_text());
            if (it == names.end()) return wrong();
            // With the names "left", "center" and "right", the text "center" gives 1, the same as
            // the number 1 or 1.0 through the branch below.
            return Variant(static_cast<int64_t>(it - names.begin()));
        }
        const std::optional<int64_t> i = integral(value);
        // Only an index that has a name is taken: three names allow 0 to 2.
        if (!i || *i < 0 || *i >= static_cast<int64_t>(type.enum_names.size())) return wrong();
        return Variant(*i);
    }
    case Kind::List: {
        const ArrayPtr& items = value.as_array();
        // Without an element type there is nothing to check the items against, so the list is
        // refused.
        if (!items || !type.element) return wrong();
        Array out;
        out.reserve(items->size());
        for (size_t i = 0; i < items->size(); ++i) {
            std::string why;
            std::optional<Variant> item = convert_setting(*type.element, (*items)[i], &why);
            // One bad element refuses the whole list. The reasons chain when lists nest, as in
            // "element 2: element 1: expected ...".
            if (!item) return fail("element " + std::to_string(i + 1) + ": " + why);
            out.push_back(std::move(*item));
        }
        return Variant::new_array(std::move(out));
    }
    case Kind::Dictionary:
        if (!value.is_dictionary()) return wrong();
        // Copied so that a node changing its dictionary leaves the cached scene as it was. The
        // entries themselves are not checked.
        return deep_copy(value);
    }
    // Reached only by a kind without a case above, as each case returns.
    return wrong();
}

}  // namespace orvik
