#pragma once

namespace orvik {

class ClassRegistry;

// The rewarded-video classes that scene files may name: the ad service, its popup and its button.
void register_ads_classes(ClassRegistry& registry);

}  // namespace orvik
