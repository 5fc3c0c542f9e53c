/*
 * Plays a billing store on the desktop by queueing its answers as closures in waiting_, which one
 * timer under the host delivers on a later step as signals. What is owned is not cached: the owned
 * file is read again for each purchase query, purchase and consumption, and a change writes it
 * back whole. A purchase runs from the dialogue to _bought(), which records it on disk before
 * queueing the notice, whereas a consumption does its file work inside the delivered notice. The
 * two queries answer as disconnected until the notice of start_connection() has run.
 */
#include "plugins/sandbox_billing_store.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/json_file.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"

namespace orvik {

namespace {
// One step of the game's 60 a second: an answer never comes from inside its request, nor in the
// step of the answer that asked for it, as a store across the network would answer.
constexpr double kAnswerSeconds = 1.0 / 60.0;

// The emptiness test is needed because all_of holds for an empty range. Signs, spaces and points
// fail, so "4990000" passes and "4.99" does not.
bool is_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The micros of an entry: a text of digits, or a whole number that is not negative.
std::string micros_of(const Variant& value) {
    if (value.is_text()) return is_digits(value.as_text()) ? value.as_text() : std::string();
    // Below 1e15 a double holds every whole number exactly, so the comparison with as_int()
    // refuses only fractions: 4990000.0 becomes "4990000", 4990000.5 gives an empty text.
    if (value.is_number() && value.as_real() >= 0.0 && value.as_real() < 1e15 &&
        static_cast<double>(value.as_int()) == value.as_real()) {
        return std::to_string(value.as_int());
    }
    return {};
}

// The one shape used both in the owned file and in purchases_updated; product_of() and token_of()
// read it back, so the keys here and there must change together.
Variant purchase_of(std::string_view product_id, std::string_view token) {
    Dictionary purchase;
    purchase.set("products", Variant::new_array({Variant(product_id)}));
    purchase.set("purchase_token", std::string(token));
    return Variant::new_dictionary(std::move(purchase));
}

// Only the first product of the list counts. A value of another shape gives an empty text, which
// is_purchase() takes as no purchase.
std::string product_of(const Variant& purchase) {
    const DictionaryPtr& fields = purchase.as_dictionary();
    const ArrayPtr& products = fields ? fields->get("products").as_array() : nullptr;
    return products && !products->empty() ? products->front().as_text() : std::string();
}

std::string token_of(const Variant& purchase) {
    const DictionaryPtr& fields = purchase.as_dictionary();
    return fields ? fields->get("purchase_token").as_text() : std::string();
}

// An entry of the owned file the store can list: a product and a token.
bool is_purchase(const Variant& entry) { return !product_of(entry).empty() && !token_of(entry).empty(); }
}  // namespace

std::vector<SandboxBillingStore::Product> SandboxBillingStore::read_products(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        log::line("SandboxStore: no product file " + file.string() + "; the store offers nothing");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    JsonError error;
    const std::optional<Variant> parsed = parse_json_document(text.str(), &error);
    // Null runs through both lookups, so text that does not parse, a top level that is no object
    // and a missing list all end in the one message below.
    const DictionaryPtr top = parsed ? parsed->as_dictionary() : nullptr;
    const ArrayPtr entries = top ? top->get("products").as_array() : nullptr;
    if (!entries) {
        log::line("SandboxStore: " + file.string() + " is not {\"products\": [...]}; the store offers nothing");
        return {};
    }
    std::vector<Product> products;
    for (const Variant& entry : *entries) {
        const DictionaryPtr fields = entry.as_dictionary();
        // Made afresh for each entry: one that is no object reaches the check below with four
        // empty fields and is reported like any other incomplete product.
        Product product;
        if (fields) {
            product.id = fields->get("id").as_text();
            product.formatted_price = fields->get("formatted_price").as_text();
            product.currency_code = fields->get("price_currency_code").as_text();
            product.micros = micros_of(fields->get("price_amount_micros"));
        }
        if (product.id.empty() || product.formatted_price.empty() || product.currency_code.empty() ||
            product.micros.empty()) {
            log::line("SandboxStore: " + file.string() + ": a product needs an id, a formatted_price, a " +
                      "price_currency_code and price_amount_micros in digits; " + to_json(entry) + " is left out");
            continue;
        }
        products.push_back(std::move(product));
    }
    return products;
}

// The host and the files are held by reference and must outlive the store. No timer exists until
// the first _later().
SandboxBillingStore::SandboxBillingStore(Node& host, const Files& files, std::vector<Product> products)
    : host_(host), files_(files), products_(std::move(products)) {}

SandboxBillingStore::~SandboxBillingStore() {
    // Both may outlive the store; neither may call into it afterwards.
    if (Timer* timer = timer_.get()) timer->timeout.disconnect_all();
    // A dialogue torn down unanswered emits cancelled from _exit_tree(), so without this a store
    // already destroyed would be called through the captured pointer.
    if (SandboxPurchaseDialog* dialog = dialog_.get()) {
        dialog->confirmed.disconnect_all();
        dialog->cancelled.disconnect_all();
    }
}

void SandboxBillingStore::start_connection() {
    // connecting_ covers the time between request and notice, so a second call then queues no
    // second connected signal.
    if (connected_ || connecting_) return;
    connecting_ = true;
    _later([this] {
        connecting_ = false;
        // Set before the signal, so a handler that asks is_ready() gets true.
        connected_ = true;
        connected.emit();
    });
}

void SandboxBillingStore::query_product_details(const std::vector<std::string>& product_ids, std::string_view) {
    // The ids are copied, as the caller's list may be gone by delivery. The connection is tested
    // at delivery too: a query made right after start_connection() stands behind it in the queue
    // and finds the store connected.
    _later([this, product_ids] {
        if (!connected_) {
            product_details_query_error.emit(status_disconnected, "the store is not connected");
            return;
        }
        Array details;
        // Details follow the order of the request, and an id asked for twice is listed twice. If
        // no id is known, the query still completes, with an empty list.
        for (const std::string& id : product_ids) {
            const Product* product = _product(id);
            if (!product) continue;  // the store leaves out what it does not sell
            Dictionary price;
            price.set("formatted_price", product->formatted_price);
            price.set("price_currency_code", product->currency_code);
            price.set("price_amount_micros", product->micros);
            Dictionary entry;
            entry.set("id", product->id);
            entry.set("one_time_purchase_details", Variant::new_dictionary(std::move(price)));
            details.push_back(Variant::new_dictionary(std::move(entry)));
        }
        product_details_query_completed.emit(Variant::new_array(std::move(details)));
    });
}

void SandboxBillingStore::query_purchases(std::string_view) {
    _later([this] {
        Dictionary response;
        OwnedFile owned;
        if (!connected_) {
            response.set("status", status_disconnected);
        } else {
            // Must run before _listed() below, since it fills owned. When it fails, owned is empty
            // and the answer carries an empty list beside the error status.
            response.set("status", _read_owned(owned) ? status_ok : error_unavailable);
        }
        response.set("purchases", Variant::new_array(_listed(owned)));
        query_purchases_response.emit(Variant::new_dictionary(std::move(response)));
    });
}

void SandboxBillingStore::consume_purchase(const std::string& token) {
    // The token is judged at delivery: two requests for one owned token, queued together, give one
    // purchase_consumed and then error_not_owned.
    _later([this, token] { _consume_now(token); });
}

void SandboxBillingStore::_consume_now(const std::string& token) {
    OwnedFile owned;
    if (!_read_owned(owned)) {
        purchase_consumption_error.emit(error_unavailable, "the store's purchases cannot be read", token);
        return;
    }
    Array& purchases = owned.purchases;
    // is_purchase() rules out entries without a token, which an empty token would otherwise match.
    const auto found = std::find_if(purchases.begin(), purchases.end(),
                                    [&token](const Variant& p) { return is_purchase(p) && token_of(p) == token; });
    if (found == purchases.end()) {
        purchase_consumption_error.emit(error_not_owned, "the purchase is not owned", token);
        return;
    }
    // Erased from the copy read for this call, so a failed write leaves nothing in memory to undo.
    purchases.erase(found);
    if (!_write_owned(std::move(owned))) {
        purchase_consumption_error.emit(error_unavailable, "the store could not record the consumption", token);
        return;
    }
    log::line("SandboxStore: consumed " + token);
    purchase_consumed.emit(token);
}

void SandboxBillingStore::purchase(const std::string& product_id) {
    const Product* product = _product(product_id);
    SceneTree* tree = host_.tree();
    if (!product || !tree || dialog_) {
        // The reasons are tried in the order of the condition: an unknown product is named even
        // while another dialogue is open.
        const std::string why = !product ? "the store does not sell " + product_id
                                : !tree  ? std::string("not in a running game")
                                         : std::string("a purchase is already being confirmed");
        _later([this, why] { purchase_error.emit(error_unavailable, why); });
        return;
    }
    const std::string id = product->id;
    // A product "gems" is labelled with the key "gems_name".
    auto owned = std::make_unique<SandboxPurchaseDialog>(id + "_name", product->formatted_price);
    // add_child() takes the pointer over further down; this reference still serves to connect the
    // signals and place the dialogue.
    SandboxPurchaseDialog& dialog = *owned;
    // The closure keeps the id and looks the product up again, so it holds no pointer into the
    // list. _bought() runs at once, within the press of Buy, and only its notice waits.
    dialog.confirmed.connect([this, id] {
        if (const Product* bought = _product(id)) _bought(*bought);
    });
    dialog.cancelled.connect(
        [this] { _later([this] { purchase_error.emit(error_cancelled, "the player cancelled"); }); });
    dialog_ = dialog.ref<SandboxPurchaseDialog>();
    // The last child of the screen is drawn and pressed above everything on it.
    Node* screen = tree->current_scene();
    (screen ? *screen : tree->root()).add_child(std::move(owned));
    dialog.set_global_position({0.0, 0.0});
}

void SandboxBillingStore::_bought(const Product& product) {
    OwnedFile owned;
    const uint64_t stamp = static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    // The counter parts two purchases of the same millisecond, the stamp parts those of different
    // runs, where the counter starts over. The first purchase of "gems" at stamp 5000 gets
    // "sandbox.gems.5000.1".
    const std::string token =
        "sandbox." + product.id + "." + std::to_string(stamp) + "." + std::to_string(++purchases_made_);
    if (!_read_owned(owned)) {
        _later([this] { purchase_error.emit(error_unavailable, "the store's purchases cannot be read"); });
        return;
    }
    owned.purchases.push_back(purchase_of(product.id, token));
    if (!_write_owned(std::move(owned))) {
        _later([this] { purchase_error.emit(error_unavailable, "the store could not record the purchase"); });
        return;
    }
    // From here the purchase is the player's, whatever happens to the game.
    log::line("SandboxStore: purchased " + product.id + ", token " + token);
    Variant purchase = purchase_of(product.id, token);
    _later([this, purchase] { purchases_updated.emit(Variant::new_array({purchase})); });
}

// The first of several products with the same id wins. The pointer leads into products_, which
// must not be changed while it is in use.
const SandboxBillingStore::Product* SandboxBillingStore::_product(std::string_view id) const {
    const auto found = std::find_if(products_.begin(), products_.end(), [id](const Product& p) { return p.id == id; });
    return found == products_.end() ? nullptr : &*found;
}

bool SandboxBillingStore::_read_owned(OwnedFile& file) const {
    // Cleared first, so a missing or unreadable file leaves the caller with empty contents.
    // Missing counts as success, which lets the first purchase create the file.
    file = OwnedFile();
    const JsonFileRead read = read_json_line(files_, owned_file);
    if (read.status == JsonFileRead::Status::Missing) return true;
    const DictionaryPtr& top = read.value.as_dictionary();
    const ArrayPtr purchases = top ? top->get("purchases").as_array() : nullptr;
    if (!purchases) {
        log::line(std::string("SandboxStore: ") + owned_file + " cannot be read; it is kept as it is");
        return false;
    }
    file.top = *top;
    file.purchases = *purchases;
    return true;
}

bool SandboxBillingStore::_write_owned(OwnedFile file) const {
    // Replaces the old list still in top from the read; the other members go out as they came in.
    file.top.set("purchases", Variant::new_array(std::move(file.purchases)));
    const FileResult<Files::Notes> written =
        files_.write_line(owned_file, to_json(Variant::new_dictionary(std::move(file.top))));
    for (const std::string& line : Files::lines_of(written)) log::line(line);
    return written.ok();
}

Array SandboxBillingStore::_listed(const OwnedFile& file) const {
    Array listed;
    for (const Variant& entry : file.purchases) {
        if (is_purchase(entry)) {
            listed.push_back(entry);
            continue;
        }
        const std::string text = to_json(entry);
        // second is true only for a text not seen before, so repeated queries log a bad entry
        // once, and two entries with the same JSON share one line.
        if (reported_entries_.insert(text).second) {
            log::line(std::string("SandboxStore: ") + owned_file + ": " + text + " is no purchase (a \"products\" " +
                      "list and a \"purchase_token\"); it is kept in the file and not listed");
        }
    }
    return listed;
}

void SandboxBillingStore::_later(std::function<void()> notice) {
    waiting_.push_back(std::move(notice));
    Timer* timer = timer_.get();
    if (!timer) {
        timer = &host_.make_child<Timer>(timer_name);
        timer->one_shot = true;
        timer->timeout.connect([this] { _deliver(); });
        timer_ = timer->ref<Timer>();
    }
    // A timer already running is left alone: requests of one step share its run, and later ones
    // cannot push the delivery back.
    if (timer->is_stopped()) timer->start(kAnswerSeconds);
}

void SandboxBillingStore::_deliver() {
    // What a notice asks for meanwhile comes on a later frame again.
    std::vector<std::function<void()>> due = std::exchange(waiting_, {});
    for (const std::function<void()>& notice : due) notice();
    // Fetched again, because a notice may have removed the timer. A notice that queued more while
    // the timer still counted as running started nothing, so it is started here.
    Timer* timer = timer_.get();
    if (!waiting_.empty() && timer && timer->is_stopped()) timer->start(kAnswerSeconds);
}

}  // namespace orvik
