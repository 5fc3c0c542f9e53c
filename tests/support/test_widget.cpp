#include "tests/support/test_widget.hpp"

namespace orvik::testing {

void register_test_widget(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<TestWidget>("TestWidget", "Node2D")
        .setting("flag", &TestWidget::flag, &TestWidget::set_flag)
        .setting("count", &TestWidget::count, &TestWidget::set_count)
        .setting("amount", &TestWidget::amount, &TestWidget::set_amount)
        .setting("title", &TestWidget::title, &TestWidget::set_title)
        .setting("spot", &TestWidget::spot, &TestWidget::set_spot)
        .setting("tint", &TestWidget::tint, &TestWidget::set_tint)
        .setting("icon", Kind::Image, &TestWidget::icon, &TestWidget::set_icon)
        .setting("target", Kind::NodePath, &TestWidget::target, &TestWidget::set_target)
        .setting("kind", SettingType::enumeration({"none", "tools", "seeds"}), &TestWidget::kind, &TestWidget::set_kind)
        .setting("targets", SettingType::list_of(SettingType::of(Kind::NodePath)), &TestWidget::targets, &TestWidget::set_targets)
        .setting("extra", &TestWidget::extra, &TestWidget::set_extra)
        .method("poke", &TestWidget::poke)
        .method("say", {MethodInfo::Arg::Text}, [](TestWidget& widget, const std::vector<Variant>& args) {
            widget.set_title(args.empty() ? "" : args[0].as_text());
            return Variant();
        })
        .signal("fired", &TestWidget::fired);
}

}  // namespace orvik::testing
