/*
 * Keeps a rewarded video loaded and pays out when the client reports a reward. Client
 * notifications drive the state: a load clears disabled_, while a failure or a show sets it.
 * Closing a video asks for the next one at once, and a failed load starts the retry timer. Both
 * show methods only record who is to be paid; the payment happens later in _on_rewarded, which
 * tries the waiting object first and then the route chosen by is_bonus_.
 */
#include "game/ads/ads.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/timer.hpp"
#include "game/analytics/analytics.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/item_ids.hpp"
#include "game/state/manager.hpp"

namespace orvik {

namespace {
// The craft bonus charges of the crafting menu.
}  // namespace

// The timer is a child node, so retry_ does not own it. Being one-shot, it asks once per failure,
// and the next failure starts it again.
Ads::Ads() : Node("Ads") {
    retry_ = &make_child<Timer>(retry_timer_name);
    retry_->one_shot = true;
    retry_->timeout.connect(*this, [this] { _load(); });
}

void Ads::register_class(ClassRegistry& registry) {
    registry.add<Ads>("Ads", "Node")
        .method("show_ads", {MethodInfo::Arg::Bool}, [](Ads& ads, const std::vector<Variant>& args) {
            // A call without an argument takes the coins and energy route.
            ads.show_ads(!args.empty() && args[0].as_bool());
            return Variant();
        });
}

Ads* Ads::of(const Node& node) { return global_service<Ads>(node, "Ads"); }

// Before the service is ready the client is only stored, and _ready subscribes and loads. Each
// client is thus subscribed to once on either path.
void Ads::set_client(std::unique_ptr<RewardedVideoClient> client) {
    client_ = std::move(client);
    disabled_ = true;
    // The app builds the global services from their scenes first and hands the client over after.
    if (is_ready() && is_inside_tree()) {
        _subscribe();
        _load();
    }
}

void Ads::_ready() {
    disabled_ = true;
    if (!client_) return;
    // Subscribing comes before loading, so that no answer to the request can be missed.
    _subscribe();
    _load();
}

void Ads::_subscribe() {
    client_->loaded.connect(*this, [this] { _on_rewarded_video_ad_loaded(); });
    client_->failed_to_load.connect(*this,
                                    [this](const std::string& error) { _on_rewarded_video_ad_failed_to_load(error); });
    client_->opened.connect(*this, [this] { _on_rewarded_video_ad_opened(); });
    client_->closed.connect(*this, [this] { _on_rewarded_video_ad_closed(); });
    // The network's reward type and amount say nothing about what the game pays.
    client_->rewarded.connect(*this, [this](const std::string&, int64_t) { _on_rewarded(); });
}

void Ads::_load() {
    if (!client_) return;
    log::line("make load video");
    client_->load();
}

// The flag stays set until a reward is paid or the next show_ads call overwrites it.
void Ads::show_ads(bool for_bonus) {
    is_bonus_ = for_bonus;
    _report(EventType::normal, "start_rewarded_video");
    _show();
}

// A newer request replaces an object still waiting. is_bonus_ is left alone, so if the object
// cannot take the reward, the last show_ads choice decides.
void Ads::show_ads_from_object(Node& object, std::string_view log_event) {
    object_rewarded_ = object.ref();
    object_pending_ = true;
    _report(EventType::normal, log_event);
    _show();
}

void Ads::_show() {
    if (client_) {
        client_->show();
    } else {
        log::line("Ads: no ad network client, no video shown");
    }
    // The loaded video counts as used up from here on; the next loaded notification clears this.
    disabled_ = true;
}

void Ads::_on_rewarded_video_ad_loaded() {
    log::line("_on_rewarded_video_ad_loaded");
    disabled_ = false;
    _stop_retry();
}

void Ads::_on_rewarded_video_ad_failed_to_load(const std::string& error) {
    log::line("_on_rewarded_video_ad_failed_to_load: " + error);
    disabled_ = true;
    _retry_later();
}

void Ads::_on_rewarded_video_ad_opened() { log::line("_on_rewarded_video_ad_opened"); }

void Ads::_on_rewarded_video_ad_closed() {
    log::line("_on_rewarded_video_ad_closed");
    // A retry still waiting would ask for a second video on top of the load below. The length of
    // the next wait is kept, as only a successful load resets it.
    retry_->stop();
    _load();
}

// Saving follows the payment so that the new amounts are in the save. The flag is cleared last,
// because it selects the route above, and also when an object took the reward.
void Ads::_on_rewarded() {
    log::line("_on_rewarded");
    if (!_reward_pending_object()) {
        if (is_bonus_) {
            _add(item_ids::bonus_charges, bonus_reward);
            _report(EventType::ads_bonus, "ads_bonus");
        } else {
            _add(item_ids::coins, coin_reward);
            _add(item_ids::energy, energy_reward);
            _report(EventType::normal, "ads_money_energy");
        }
    }
    if (Manager* manager = Manager::of(*this)) {
        manager->save_game();
    } else {
        log::line("Ads: no game manager, the reward is not saved");
    }
    _report(EventType::ads_impression, "ads_impression");
    is_bonus_ = false;
}

// Returning true ends the payment, while false sends _on_rewarded on to the bonus or coin route.
// The waiting state is cleared in each case, so one request is paid at most once.
bool Ads::_reward_pending_object() {
    if (!object_pending_) return false;
    // Taken before the call, so an object that asks for another video inside it waits for that one.
    object_pending_ = false;
    NodeRef<Node> pending = std::exchange(object_rewarded_, {});
    Node* object = pending.get();
    if (!object) {
        // The player watched to the end; the reward is not lost with the menu that asked for it.
        log::line("Ads: the object that asked for the video is gone; the reward goes to the other routes");
        return false;
    }
    auto* requester = dynamic_cast<RewardedVideoRequester*>(object);
    if (requester && !requester->waits_for_reward()) {
        // Its own video was closed early and it has moved on: this video was watched for the others.
        log::line("Ads: the object that asked for a video no longer waits for it; the reward goes to the other routes");
        return false;
    }
    if (requester) requester->_on_rewarded();
    return true;
}

// A missing container is handled like a missing record: the amount is logged as not given and the
// rest of the payout goes on.
void Ads::_add(std::string_view item_id, int64_t amount) const {
    ItemDataContainer* items = ItemDataContainer::of(*this);
    if (ItemData* record = items ? items->get_item_data(item_id) : nullptr) {
        record->add(amount);
    } else {
        log::line("Ads: no item record \"" + std::string(item_id) + "\", its reward is not given");
    }
}

void Ads::_report(EventType type, std::string_view event_id) const {
    if (Analytics* analytics = Analytics::of(*this)) analytics->send_event(type, event_id);
}

void Ads::_retry_later() {
    log::line("Ads: asking for a video again in " + number_text(next_retry_seconds_) + " s");
    retry_->start(next_retry_seconds_);
    // The doubling applies to the following failure, giving waits of 1, 2, 4, 8, 16, 32 and then
    // 60 seconds, since 64 is capped.
    next_retry_seconds_ = std::min(next_retry_seconds_ * 2.0, max_retry_seconds);
}

// Called after a successful load, so a later failure begins again with the shortest wait.
void Ads::_stop_retry() {
    retry_->stop();
    next_retry_seconds_ = first_retry_seconds;
}

}  // namespace orvik
