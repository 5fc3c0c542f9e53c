#pragma once

#include <string>

#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "game/widgets/last_shown.hpp"

namespace orvik {

class ClassRegistry;

// A label whose translated text states amounts through placeholders ("{need:drewno|log|logs}",
// amount_text_rules.hpp), filled from the record of an AmountSource: the node `amounts` names,
// or without it the nearest ancestor that is one. Its `text` stays the translation key; what it
// shows follows the language.
class AmountLabel : public Label {
public:
    explicit AmountLabel(std::string name = "AmountLabel") : Label(std::move(name)) {}
    std::string_view class_name() const override { return "AmountLabel"; }
    static void register_class(ClassRegistry& registry);

    std::string amounts;  // node path; empty: the nearest ancestor that gives amounts

    // The node it fills from, seen from `label` as `amounts_path` says: an AmountSource, or null.
    static Node* source_for(const Node& label, const std::string& amounts_path);

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    std::string key_;
    NodeRef<Node> source_;
    LastShown<std::string> shown_;  // the locale
};

}  // namespace orvik
