#pragma once

#include <string>

#include "engine/math.hpp"
#include "game/catalogue/kest_data.hpp"

namespace orvik {

// A shop pack: its id is the store's product id and its PurchaseItemData children are its
// contents. The store's answers (price, currency, micros, token) are written in at run time
// by the billing wrapper and never saved.
class PurchaseData : public KestData {
public:
    PurchaseData() : KestData("PurchaseData") {}
    std::string_view class_name() const override { return "PurchaseData"; }

    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    const std::string& pack_image() const { return pack_image_; }
    void set_pack_image(std::string path) { pack_image_ = std::move(path); }
    int column() const { return column_; }
    void set_column(int column) { column_ = column; }
    Vec2 padding() const { return padding_; }
    void set_padding(Vec2 padding) { padding_ = padding; }

    // The pack's translation key.
    std::string get_purchase_name() const { return id_ + "_name"; }

    // The store's formatted price; empty while the store has not offered the pack.
    const std::string& price() const { return price_; }
    void set_price(std::string price) { price_ = std::move(price); }
    const std::string& currency() const { return currency_; }
    void set_currency(std::string currency) { currency_ = std::move(currency); }
    // Millionths of the currency unit, as decimal digits.
    const std::string& micros() const { return micros_; }
    void set_micros(std::string micros) { micros_ = std::move(micros); }
    // The token of a purchase of this pack that is being consumed.
    const std::string& token() const { return token_; }
    void set_token(std::string token) { token_ = std::move(token); }

private:
    std::string id_;
    std::string pack_image_;
    int column_ = 5;
    Vec2 padding_{100.0, 100.0};
    std::string price_;
    std::string currency_;
    std::string micros_;
    std::string token_;
};

}  // namespace orvik
