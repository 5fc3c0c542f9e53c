/*
 * Registers a widget whose settings cover the different setting kinds, so that tests can set
 * fields, call methods and connect a signal by name.
 */
#include "tests/support/test_widget.hpp"

namespace orvik::testing {

// Within this function Kind means the setting's kind and hides the widget's own enum.
void TestWidget::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    // The icon and the target are plain strings like the title, so they must name their kind
    // explicitly.
    registry.add<TestWidget>("TestWidget", "Node2D")
        .setting("flag", &TestWidget::flag)
        .setting("count", &TestWidget::count)
        .setting("amount", &TestWidget::amount)
        .setting("title", &TestWidget::title)
        .setting("spot", &TestWidget::spot)
        .setting("tint", &TestWidget::tint)
        .setting("icon", Kind::Image, &TestWidget::icon)
        .setting("target", Kind::NodePath, &TestWidget::target)
        .setting("kind", SettingType::enumeration({"none", "tools", "seeds"}), &TestWidget::kind)
        .setting("targets", SettingType::list_of(SettingType::of(Kind::NodePath)), &TestWidget::targets)
        .setting("extra", &TestWidget::extra)
        .method("poke", &TestWidget::poke)
        .method("say", {MethodInfo::Arg::Text},
                [](TestWidget& widget, const std::vector<Variant>& args) {
                    // Called without arguments, say clears the title.
                    widget.title = args.empty() ? "" : args[0].as_text();
                    return Variant();
                })
        .signal("fired", &TestWidget::fired);
}

}  // namespace orvik::testing
