#include "game/actions/actions_classes.hpp"

#include "engine/class_registry.hpp"
#include "game/actions/button_bar.hpp"
#include "game/actions/complete_group.hpp"
#include "game/actions/grab_item.hpp"
#include "game/actions/put_item.hpp"
#include "game/actions/use_item.hpp"
#include "game/services/event_type.hpp"

namespace orvik {

namespace {

using Kind = SettingType::Kind;

void register_button_bar(ClassRegistry& registry) {
    registry.add<ButtonBar>("ButtonBar", "Node2D")
        .setting("enable", &ButtonBar::enable, &ButtonBar::set_enable)
        .setting("max_time", &ButtonBar::max_time, &ButtonBar::set_max_time)
        .setting("text", &ButtonBar::text, &ButtonBar::set_text)
        .setting("use_sound", Kind::Sound, &ButtonBar::use_sound, &ButtonBar::set_use_sound)
        .setting("finish_sound", Kind::Sound, &ButtonBar::finish_sound, &ButtonBar::set_finish_sound)
        .method("force_stop", &ButtonBar::force_stop)
        .method("_on_Button_pressed", &ButtonBar::_on_Button_pressed)
        .signal("time_tick", &ButtonBar::time_tick)
        .signal("finish", &ButtonBar::finish);
}

void register_use_item(ClassRegistry& registry) {
    registry.add<UseItem>("UseItem", "Node2D")
        .setting("enable", &UseItem::enable, &UseItem::set_enable)
        .setting("inicjalizuj_automatycznie", &UseItem::inicjalizuj_automatycznie,
                 &UseItem::set_inicjalizuj_automatycznie)
        .setting("ikona_otrzymania", Kind::Image, &UseItem::ikona_otrzymania, &UseItem::set_ikona_otrzymania)
        .setting("ukoncz_etap", &UseItem::ukoncz_etap, &UseItem::set_ukoncz_etap)
        .setting("get_id", &UseItem::get_id, &UseItem::set_get_id)
        .setting("use_id", &UseItem::use_id, &UseItem::set_use_id)
        .setting("otrz_z_poziom_narzedzi", &UseItem::otrz_z_poziom_narzedzi, &UseItem::set_otrz_z_poziom_narzedzi)
        .setting("use_count", &UseItem::use_count, &UseItem::set_use_count)
        .setting("hide_inventory_count", &UseItem::hide_inventory_count, &UseItem::set_hide_inventory_count)
        .setting("received_count", &UseItem::received_count, &UseItem::set_received_count)
        .setting("max_progress", &UseItem::max_progress, &UseItem::set_max_progress)
        .setting("text_use", &UseItem::text_use, &UseItem::set_text_use)
        .setting("ukryj_ilosc_otrzymania", &UseItem::ukryj_ilosc_otrzymania, &UseItem::set_ukryj_ilosc_otrzymania)
        .setting("ukryj_ikone_otrzymania", &UseItem::ukryj_ikone_otrzymania, &UseItem::set_ukryj_ikone_otrzymania)
        .setting("hide_get_up_frame", &UseItem::hide_get_up_frame, &UseItem::set_hide_get_up_frame)
        .setting("hide_use_up_frame", &UseItem::hide_use_up_frame, &UseItem::set_hide_use_up_frame)
        .setting("use_sound", Kind::Sound, &UseItem::use_sound, &UseItem::set_use_sound)
        .setting("finish_sound", Kind::Sound, &UseItem::finish_sound, &UseItem::set_finish_sound)
        .setting("destroy_item_sound", Kind::Sound, &UseItem::destroy_item_sound, &UseItem::set_destroy_item_sound)
        .setting("manager_etapow", Kind::NodePath, &UseItem::manager_etapow, &UseItem::set_manager_etapow)
        .setting("fb_event", &UseItem::fb_event, &UseItem::set_fb_event)
        .setting("event_type", SettingType::enumeration(event_type_names()), &UseItem::event_type,
                 &UseItem::set_event_type)
        .method("inicjalizuj", &UseItem::inicjalizuj)
        .method("force_stop", &UseItem::force_stop)
        .method("_on_ActionBar_finish", &UseItem::_on_ActionBar_finish)
        .signal("ukonczone", &UseItem::ukonczone);
}

void register_grab_item(ClassRegistry& registry) {
    registry.add<GrabItem>("GrabItem", "TextureButton")
        .setting("inicjalizuj_automatycznie", &GrabItem::inicjalizuj_automatycznie,
                 &GrabItem::set_inicjalizuj_automatycznie)
        .setting("id", &GrabItem::id, &GrabItem::set_id)
        .setting("count", &GrabItem::count, &GrabItem::set_count)
        .setting("max_count", &GrabItem::max_count, &GrabItem::set_max_count)
        .setting("rand_disabled", &GrabItem::rand_disabled, &GrabItem::set_rand_disabled)
        .setting("grab_sound", Kind::Sound, &GrabItem::grab_sound, &GrabItem::set_grab_sound)
        .method("inicjalizuj", &GrabItem::inicjalizuj)
        .method("restart", &GrabItem::restart)
        .method("_on_GrabWrench_pressed", &GrabItem::_on_GrabWrench_pressed)
        .signal("uzyte", &GrabItem::uzyte)
        .signal("ukonczone", &GrabItem::ukonczone);
}

}  // namespace

void register_actions_classes(ClassRegistry& registry) {
    register_button_bar(registry);
    register_use_item(registry);
    register_grab_item(registry);
    PutItem::register_class(registry);
    CompleteGroup::register_class(registry);
}

}  // namespace orvik
