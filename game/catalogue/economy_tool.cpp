#include "game/catalogue/economy_tool.hpp"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/economy_manager.hpp"

namespace orvik {

namespace {

namespace fs = std::filesystem;

// As deep as the scene loader reads.
constexpr int kSceneJsonDepth = 128;

std::optional<std::string> read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

void find_managers(Node& node, std::vector<EconomyManager*>& managers) {
    if (auto* manager = dynamic_cast<EconomyManager*>(&node)) managers.push_back(manager);
    for (const auto& child : node.children()) find_managers(*child, managers);
}

// The node's "settings" object, made when the node has none: before its children, where
// designers expect it.
Dictionary& settings_of(Dictionary& description) {
    if (Variant* settings = description.find("settings"); settings && settings->is_dictionary()) {
        return *settings->as_dictionary();
    }
    Variant settings = Variant::new_dictionary();
    Dictionary rebuilt;
    for (auto& [key, value] : description) {
        if ((key == "children" || key == "connections") && !rebuilt.has("settings")) rebuilt.set("settings", settings);
        rebuilt.set(key, std::move(value));
    }
    if (!rebuilt.has("settings")) rebuilt.set("settings", settings);
    description = std::move(rebuilt);
    return *settings.as_dictionary();
}

// Walks the file's node descriptions beside the nodes built from them. A node's described
// children are its last children: an instance puts the instanced file's own children first.
void store_tiers(Dictionary& description, const Node& node, int& stored) {
    if (const auto* record = dynamic_cast<const EconomyItemData*>(&node);
        record && description.get("type").as_text() == "EconomyItemData") {
        settings_of(description)
            .set("price_tier", Variant::new_array(Array(record->price_tier.begin(), record->price_tier.end())));
        ++stored;
    }
    const ArrayPtr& children = description.get("children").as_array();
    if (!children) return;
    std::vector<Dictionary*> described;
    for (const Variant& child : *children) {
        if (const DictionaryPtr& child_description = child.as_dictionary())
            described.push_back(child_description.get());
    }
    if (described.size() > node.child_count()) return;
    const size_t first = node.child_count() - described.size();
    for (size_t i = 0; i < described.size(); ++i) store_tiers(*described[i], *node.child(first + i), stored);
}

// True when the file is up to date afterwards.
bool update_file(SceneLoader& loader, const fs::path& content_dir, const std::string& file) {
    const fs::path path = content_dir / file;
    const std::optional<std::string> text = read_text(path);
    if (!text) {
        log::line("Economy: " + file + ": cannot read the file; not updated");
        return false;
    }
    JsonError error;
    std::optional<Variant> document = parse_json_document(*text, &error, kSceneJsonDepth);
    if (!document || !document->is_dictionary()) {
        log::line("Economy: " + file + ": not a scene" + (document ? std::string() : " (" + error.message + ")") +
                  "; not updated");
        return false;
    }
    // The loader has logged each fault; tiers derived from a half-built scene would be wrong.
    std::vector<ContentError> faults;
    std::unique_ptr<Node> scene = loader.instantiate(file, &faults);
    if (!scene || !faults.empty()) {
        log::line("Economy: " + file + ": the scene has faults; not updated");
        return false;
    }
    std::vector<EconomyManager*> managers;
    find_managers(*scene, managers);
    if (managers.empty()) {
        log::line("Economy: " + file + ": no EconomyManager in the scene; not updated");
        return false;
    }
    for (EconomyManager* manager : managers) manager->update_all_items();

    int stored = 0;
    store_tiers(*document->as_dictionary(), *scene, stored);
    const std::string pretty = to_json_pretty(*document);
    const std::string records = " (" + std::to_string(stored) + " records)";
    if (pretty + "\n" == *text) {
        log::line("Economy: " + file + " unchanged" + records);
        return true;
    }
    // Writes the text and a line end, atomically; relative names resolve in the content folder.
    const FileResult<Files::Notes> written = Files(content_dir, content_dir).write_line(file, pretty);
    for (const std::string& line : Files::lines_of(written)) log::line(line);
    if (!written) return false;
    log::line("Economy: " + file + " updated" + records);
    return true;
}

}  // namespace

int update_economy(SceneLoader& loader, const fs::path& content_dir, const std::vector<std::string>& economy_files) {
    bool all_done = true;
    for (const std::string& file : economy_files) all_done = update_file(loader, content_dir, file) && all_done;
    return all_done ? 0 : 1;
}

}  // namespace orvik
