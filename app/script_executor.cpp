/*
 * Carries out parsed script commands on the live scene tree. run() picks a handler by the
 * command's kind; handlers find nodes through _node() and their methods and settings through the
 * class registry. Waits and pointer input spend their time in _frames(), which steps the tree and
 * watches for a quit. The get, count and temp queries share _query(), whose value is either
 * printed or compared by expect. Failures travel back in the Result, while answers go straight to
 * the stream. The pace and the screenshot camera last from one command to the next.
 */
#include "app/script_executor.hpp"

#include <cmath>
#include <optional>

#include "engine/base_button.hpp"
#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/json.hpp"
#include "engine/node_3d.hpp"
#include "engine/os.hpp"
#include "engine/real_text.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "frontend/offscreen_screenshot.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {

namespace {

using Kind = ScriptCommand::Kind;
using Outcome = ScriptExecutor::Outcome;

ScriptExecutor::Result done() { return {}; }
ScriptExecutor::Result error(std::string message) { return {Outcome::Error, std::move(message)}; }

// Whole numbers arrive as integers, so a method that takes a count gets one.
std::optional<Variant> number_arg(const std::string& word) {
    const std::optional<double> read = read_real(word);
    if (!read) return std::nullopt;
    const double value = *read;
    // Below 2 to the 53rd a double holds whole numbers exactly, and the bound also keeps infinity
    // away from the cast. So 3 becomes an integer, while 2.5 stays a real.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return Variant(static_cast<int64_t>(value));
    return Variant(value);
}

std::optional<Variant> convert_arg(MethodInfo::Arg kind, const std::string& word, std::string& message) {
    switch (kind) {
    case MethodInfo::Arg::Text:
        // A word that opens with a quote is read as a JSON string, which removes the quotes and
        // resolves escapes; other words are taken literally. JSON that is not a single text is
        // refused.
        if (word.starts_with('"')) {
            std::optional<Variant> text = parse_json_document(word);
            if (!text || !text->is_text()) {
                message = "bad text " + word;
                return std::nullopt;
            }
            return text;
        }
        return Variant(word);
    case MethodInfo::Arg::Number:
        if (std::optional<Variant> number = number_arg(word)) return number;
        message = "bad number '" + word + "'";
        return std::nullopt;
    case MethodInfo::Arg::Bool:
        if (word == "true") return Variant(true);
        if (word == "false") return Variant(false);
        message = "expected true or false, not '" + word + "'";
        return std::nullopt;
    }
    return std::nullopt;
}

// The suffix for a line of the tree listing. Nodes that are neither a CanvasItem nor a Node3D have
// no visibility to show and get an empty one.
const char* visibility(const Node& node) {
    if (const auto* item = dynamic_cast<const CanvasItem*>(&node)) return item->visible() ? " visible" : " hidden";
    if (const auto* model = dynamic_cast<const Node3D*>(&node)) return model->visible() ? " visible" : " hidden";
    return "";
}

}  // namespace

ScriptExecutor::ScriptExecutor(SceneTree& tree, const ClassRegistry& registry, std::ostream& answers)
    : tree_(tree), registry_(registry), answers_(answers) {}

// Defined here because the header only declares OffscreenScreenshot, and the unique_ptr needs the
// complete type to delete it.
ScriptExecutor::~ScriptExecutor() = default;

bool ScriptExecutor::quit_requested() const { return tree_.quit_requested(); }

ScriptExecutor::Result ScriptExecutor::run(const ScriptCommand& command) {
    switch (command.kind) {
    case Kind::Wait:
    case Kind::Frames: return _frames(command.frames);
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: return _pointer(command);
    case Kind::Press: return _press(command);
    case Kind::Call: return _call(command);
    case Kind::Set: return _set(command);
    case Kind::Get:
    case Kind::Count:
    case Kind::Temp: return _answer_query(command);
    case Kind::SetCount: return _set_count(command);
    case Kind::Tree: return _tree(command);
    case Kind::Notify: return _notify(command);
    case Kind::Expect: return _expect(command);
    case Kind::Screenshot: return _screenshot(command);
    case Kind::Seed: tree_.random_seeds().seed(command.seed); return done();
    case Kind::Repeat: return _repeat(command);
    // Nothing is stepped now; the pace holds for later taps and presses until another pace command
    // replaces it.
    case Kind::Pace: tap_frames_ = command.frames; return done();
    case Kind::Clock:
        // Whole frames, so the seconds read the same however the tree's sum of steps rounds.
        _answer(command, "= " + real_text(static_cast<double>(std::llround(tree_.time() / kFrameSeconds)) /
                                          ScriptParser::kFramesPerSecond));
        return done();
    }
    return done();
}

// The quit is checked before each step, so no frame runs after the game has asked to end, and once
// more after the loop for a quit raised by the last step. A count of 0 steps nothing and only
// checks.
ScriptExecutor::Result ScriptExecutor::_frames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        if (quit_requested()) return {Outcome::Quit, {}};
        tree_.step(kFrameSeconds);
    }
    return quit_requested() ? Result{Outcome::Quit, {}} : done();
}

ScriptExecutor::Result ScriptExecutor::_repeat(const ScriptCommand& command) {
    for (int64_t i = 0; i < command.amount; ++i) {
        Result result = run(*command.inner);
        // An error or a quit in one round drops the remaining rounds and becomes the result of the
        // whole repeat line.
        if (result.outcome != Outcome::Done) return result;
    }
    return done();
}

ScriptExecutor::Result ScriptExecutor::_pointer(const ScriptCommand& command) {
    const auto send = [&](InputEvent::Type type) { tree_.input(InputEvent{type, command.point, 0}); };
    switch (command.kind) {
    case Kind::Tap:
        send(InputEvent::Type::PointerDown);
        send(InputEvent::Type::PointerUp);
        break;
    case Kind::Down: send(InputEvent::Type::PointerDown); break;
    case Kind::Move: send(InputEvent::Type::PointerMotion); break;
    default: send(InputEvent::Type::PointerUp); break;
    }
    // The events are sent before any frame is stepped, so a tap's down and up both arrive ahead of
    // the same frame. Down, move and up take one frame whatever the pace is.
    return _frames(command.kind == Kind::Tap ? tap_frames_ : 1);
}

// Presses a button by tapping at its position instead of calling it, so the press goes through the
// tree's input just as `tap X Y` does and takes the same number of frames.
ScriptExecutor::Result ScriptExecutor::_press(const ScriptCommand& command) {
    std::string message;
    Node* node = _node(command.path, message);
    if (!node) return error(message);
    auto* button = dynamic_cast<BaseButton*>(node);
    if (!button) return error(command.path + " is a " + std::string(node->class_name()) + ", not a button");
    // As for a player: a button that cannot be seen or is disabled takes no press.
    if (!button->is_visible_in_tree()) {
        // A press that does nothing is an answer and not an error, so the script goes on. No frame
        // is stepped in this case, nor for a disabled button.
        _answer(command, "the button is hidden, nothing happens");
        return done();
    }
    if (button->disabled()) {
        _answer(command, "the button is disabled, nothing happens");
        return done();
    }
    // This command has no line or text of its own, which is enough because _pointer() writes no
    // answer.
    ScriptCommand tap;
    tap.kind = Kind::Tap;
    tap.point = button->global_position();
    return _pointer(tap);
}

// Checks the node, its class, the method, the number of arguments and then each argument, and
// calls the method only when all of them hold. A line refused for one of these reasons therefore
// never reaches the method.
ScriptExecutor::Result ScriptExecutor::_call(const ScriptCommand& command) {
    std::string message;
    Node* node = _node(command.path, message);
    if (!node) return error(message);
    const ClassInfo* cls = registry_.find_for(*node);
    if (!cls)
        return error("the class " + std::string(node->class_name()) + " of " + command.path + " is not registered");
    const MethodInfo* method = registry_.find_method(*cls, command.name);
    if (!method) return error(cls->name + " has no method " + command.name);
    // The loop below indexes the method's argument kinds by the script's arguments, so the two
    // counts must agree first.
    if (method->args.size() != command.args.size()) {
        return error(cls->name + "." + command.name + " takes " + std::to_string(method->args.size()) +
                     " argument(s), not " + std::to_string(command.args.size()));
    }
    std::vector<Variant> args;
    for (size_t i = 0; i < command.args.size(); ++i) {
        std::optional<Variant> arg = convert_arg(method->args[i], command.args[i], message);
        if (!arg) return error("argument " + std::to_string(i + 1) + ": " + message);
        args.push_back(std::move(*arg));
    }
    const Variant result = method->call(*node, args);
    // A method that returns null leaves no line in the answers.
    if (!result.is_null()) _answer(command, "= " + to_json(result));
    // The method itself may have asked for the quit. The call steps no frame, so what it started
    // moves on only with a later command that does.
    return quit_requested() ? Result{Outcome::Quit, {}} : done();
}

ScriptExecutor::Result ScriptExecutor::_set(const ScriptCommand& command) {
    std::string message;
    Node* node = _node(command.path, message);
    if (!node) return error(message);
    const ClassInfo* cls = registry_.find_for(*node);
    if (!cls)
        return error("the class " + std::string(node->class_name()) + " of " + command.path + " is not registered");
    const SettingInfo* setting = registry_.find_setting(*cls, command.name);
    if (!setting) return error(cls->name + " has no setting " + command.name);
    const SceneLoader* loader = tree_.services().loader;
    if (!loader) return error("set needs the scene loader to convert values");
    // The parser typed the value from its spelling alone; here it is converted to the type the
    // setting declares, and a value that does not fit is reported instead of being set.
    std::optional<Variant> value = loader->convert_setting(setting->type, command.value, &message);
    if (!value) return error(command.name + ": " + message);
    setting->set(*node, *value);
    return done();
}

// Needs both the item store and a known item name; an unknown name is an error and creates no
// item.
ScriptExecutor::Result ScriptExecutor::_set_count(const ScriptCommand& command) {
    ItemDataContainer* store = ItemDataContainer::of(tree_.root());
    if (!store) return error("there is no item store /root/Manager/ItemsData");
    ItemData* item = store->get_item_data(command.name);
    if (!item) return error("unknown item '" + command.name + "'");
    item->set_count(command.amount);
    return done();
}

// Reads a value without answering, for both _answer_query() and _expect(). Callers recognise
// failure by a non-empty error, so every failing path must give a text. Any kind other than count
// and temp is read as a get, which holds because run() and the parser let only these three
// through.
ScriptExecutor::Query ScriptExecutor::_query(const ScriptCommand& command) {
    if (command.kind == Kind::Count) {
        ItemDataContainer* store = ItemDataContainer::of(tree_.root());
        if (!store) return {{}, "there is no item store /root/Manager/ItemsData"};
        const ItemData* item = store->get_item_data(command.name);
        if (!item) return {{}, "unknown item '" + command.name + "'"};
        return {item->count(), {}};
    }
    if (command.kind == Kind::Temp) {
        const DataManager* data = DataManager::of(tree_.root());
        if (!data) return {{}, "there is no /root/DataManager"};
        return {Variant(data->get_temp_data(command.name, command.id)), {}};
    }
    std::string message;
    Node* node = _node(command.path, message);
    if (!node) return {{}, message};
    const ClassInfo* cls = registry_.find_for(*node);
    if (!cls)
        return {{}, "the class " + std::string(node->class_name()) + " of " + command.path + " is not registered"};
    const SettingInfo* setting = registry_.find_setting(*cls, command.name);
    if (!setting) return {{}, cls->name + " has no setting " + command.name};
    return {setting->get(*node), {}};
}

ScriptExecutor::Result ScriptExecutor::_answer_query(const ScriptCommand& command) {
    Query query = _query(command);
    if (!query.error.empty()) return error(query.error);
    _answer(command, "= " + to_json(query.value));
    return done();
}

ScriptExecutor::Result ScriptExecutor::_expect(const ScriptCommand& command) {
    Query query = _query(*command.inner);
    // A query that cannot be answered is an Error, not a failed expect, so the runner ends with
    // kScriptError and not kExpectFailed.
    if (!query.error.empty()) return error(query.error);
    if (query.value == command.value) {
        _answer(command, "ok");
        return done();
    }
    // The inner text is the query alone, without `expect` and the value. With a count of 2,
    // `expect count gem == 3` reports "expect failed: count gem = 2, expected 3".
    return {Outcome::ExpectFailed, "expect failed: " + command.inner->text + " = " + to_json(query.value) +
                                       ", expected " + to_json(command.value)};
}

ScriptExecutor::Result ScriptExecutor::_screenshot(const ScriptCommand& command) {
    std::string message;
    // A quoted file name may hold spaces.
    const std::optional<Variant> file = convert_arg(MethodInfo::Arg::Text, command.path, message);
    if (!file) return error("screenshot: " + message);
    const SceneLoader* loader = tree_.services().loader;
    if (!loader) return error("screenshot needs the content folder");
    // The camera is kept for the following screenshots and goes away with the executor.
    if (!camera_) camera_ = std::make_unique<OffscreenScreenshot>(loader->content_dir());
    if (!camera_->save(tree_, file->as_text(), message)) return error("screenshot: " + message);
    return done();
}

ScriptExecutor::Result ScriptExecutor::_tree(const ScriptCommand& command) {
    const std::string path = command.path.empty() ? "/root" : command.path;
    std::string message;
    Node* node = _node(path, message);
    if (!node) return error(message);
    answers_ << "line " << command.line << ": tree " << path << '\n';
    // Depth 1 indents the starting node by two spaces, below the heading line; its children get
    // four.
    _print_tree(*node, 1);
    return done();
}

void ScriptExecutor::_print_tree(const Node& node, int depth) const {
    answers_ << std::string(static_cast<size_t>(depth) * 2, ' ') << node.name() << " (" << node.class_name() << ")"
             << visibility(node) << '\n';
    for (const auto& child : node.children()) _print_tree(*child, depth + 1);
}

ScriptExecutor::Result ScriptExecutor::_notify(const ScriptCommand& command) {
    tree_.notify(command.notification);
    // A notification can make the game quit at once, so this is checked without waiting for a
    // frame.
    return quit_requested() ? Result{Outcome::Quit, {}} : done();
}

// Finds a node for the other commands. An absolute path works even when there is no current scene,
// while a relative one then fails with its own message. The message is written only when the
// result is null.
Node* ScriptExecutor::_node(const std::string& path, std::string& message) const {
    Node* node = nullptr;
    if (path.starts_with('/')) {
        node = tree_.root().get_node(path);
    } else if (Node* scene = tree_.current_scene()) {
        node = scene->get_node(path);
    } else {
        message = "no current scene for the relative path " + path;
        return nullptr;
    }
    if (!node) message = "no node at " + path;
    return node;
}

void ScriptExecutor::_answer(const ScriptCommand& command, const std::string& text) const {
    answers_ << "line " << command.line << ": " << command.text << ' ' << text << '\n';
}

}  // namespace orvik
