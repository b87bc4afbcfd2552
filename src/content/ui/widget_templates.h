#pragma once

#include "content/ui/element.h"

namespace tuppence {

class RadialProgressCircleWidget;

// Adds the templates "SceneTransition", "FloatingText" and "PurchaseProcessingPanel" to the resources.
void RegisterWidgetTemplates();

Element<RadialProgressCircleWidget> AddSpinner(SceneObject& parent, std::string name);

}  // namespace tuppence
