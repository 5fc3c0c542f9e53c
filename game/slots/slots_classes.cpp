#include "game/slots/slots_classes.hpp"

#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "game/slots/are_you_sure_delete_slot.hpp"
#include "game/slots/how_like_game.hpp"
#include "game/slots/save_load_scene.hpp"
#include "game/slots/save_slot.hpp"

namespace orvik {

namespace {

using Kind = SettingType::Kind;
using Arg = MethodInfo::Arg;

void register_save_load_scene(ClassRegistry& registry) {
    auto builder = registry.add<SaveLoadScene>("SaveLoadScene", "Node2D");
    builder.setting("language", &SaveLoadScene::language, &SaveLoadScene::set_language)
        .method("save_language", {}, [](SaveLoadScene& scene, const std::vector<Variant>&) {
            scene.save_language();
            return Variant();
        })
        .method("load_language", {}, [](SaveLoadScene& scene, const std::vector<Variant>&) {
            return Variant(scene.load_language());
        })
        .method("load_options", {}, [](SaveLoadScene& scene, const std::vector<Variant>&) {
            return Variant(scene.load_options());
        })
        .method("choose_language", {Arg::Text}, [](SaveLoadScene& scene, const std::vector<Variant>& args) {
            scene.choose_language(args.empty() ? std::string() : args.front().as_text());
            return Variant();
        });
    for (const SaveLoadScene::LanguageButton& language : SaveLoadScene::language_buttons) {
        builder.method("_on_" + std::string(language.button) + "_pressed", {},
                       [code = language.code](SaveLoadScene& scene, const std::vector<Variant>&) {
                           scene.choose_language(code);
                           return Variant();
                       });
    }
}

void register_save_slot(ClassRegistry& registry) {
    registry.add<SaveSlot>("SaveSlot", "Node2D")
        .setting("id", &SaveSlot::id, &SaveSlot::set_id)
        .setting("icon", Kind::Image, &SaveSlot::icon, &SaveSlot::set_icon)
        .method("reload_slot", {Arg::Text},
                [](SaveSlot& slot, const std::vector<Variant>& args) {
                    slot.reload_slot(args.empty() ? std::string() : args.front().as_text());
                    return Variant();
                })
        .method("delete_save", &SaveSlot::delete_save)
        .method("_on_LoadButton_pressed", &SaveSlot::_on_LoadButton_pressed)
        .method("_on_ExportButton_pressed", &SaveSlot::_on_ExportButton_pressed);
}

void register_are_you_sure_delete_slot(ClassRegistry& registry) {
    registry.add<AreYouSureDeleteSlot>("AreYouSureDeleteSlot", "Node2D")
        .method("ask", {Arg::Number},
                [](AreYouSureDeleteSlot& question, const std::vector<Variant>& args) {
                    question.ask(static_cast<int>(args.empty() ? 0 : args.front().as_int()));
                    return Variant();
                })
        .method("_on_Slot2TrashButton_pressed", &AreYouSureDeleteSlot::_on_Slot2TrashButton_pressed)
        .method("_on_Slot3TrashButton_pressed", &AreYouSureDeleteSlot::_on_Slot3TrashButton_pressed)
        .method("_on_YesButton_pressed", &AreYouSureDeleteSlot::_on_YesButton_pressed)
        .method("_on_NoButton_pressed", &AreYouSureDeleteSlot::_on_NoButton_pressed);
}

void register_how_like_game(ClassRegistry& registry) {
    auto builder = registry.add<HowLikeGame>("HowLikeGame", "Node2D");
    builder.setting("star_texture", Kind::Image, &HowLikeGame::star_texture, &HowLikeGame::set_star_texture)
        .setting("empty_star_texture", Kind::Image, &HowLikeGame::empty_star_texture,
                 &HowLikeGame::set_empty_star_texture)
        .setting("store_page_url", &HowLikeGame::store_page_url, &HowLikeGame::set_store_page_url)
        .method("choose_stars", {Arg::Number},
                [](HowLikeGame& prompt, const std::vector<Variant>& args) {
                    prompt.choose_stars(static_cast<int>(args.empty() ? 0 : args.front().as_int()));
                    return Variant();
                })
        .setting(
            "counter", SettingType::of(Kind::Int), [](const HowLikeGame& prompt) { return Variant(prompt.counter()); },
            [](HowLikeGame& prompt, const Variant& value) { prompt.choose_stars(static_cast<int>(value.as_int())); })
        .method("_on_RateButton_pressed", &HowLikeGame::_on_RateButton_pressed);
    for (int k = 1; k <= HowLikeGame::star_count; ++k) {
        builder.method("_on_Star" + std::to_string(k) + "_pressed", {},
                       [k](HowLikeGame& prompt, const std::vector<Variant>&) {
                           prompt.choose_stars(k);
                           return Variant();
                       });
    }
}

}  // namespace

void register_slots_classes(ClassRegistry& registry) {
    register_save_load_scene(registry);
    register_save_slot(registry);
    register_are_you_sure_delete_slot(registry);
    register_how_like_game(registry);
}

}  // namespace orvik
