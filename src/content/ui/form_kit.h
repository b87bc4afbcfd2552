#pragma once

#include <vector>

#include "content/ui/kit.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

// The controls of forms. Each starts at 360 x 80, may be resized, and reads well on light and dark alike.
namespace tuppence {

// The label on the left and a switch on the right; the whole plate can be pressed.
Element<Toggle> AddToggle(SceneObject& parent, std::string name, std::string_view label);

// The options' buttons are named by their labels.
Element<Dropdown> AddDropdown(SceneObject& parent, std::string name, std::vector<Dropdown::Option> options);

Element<InputField> AddInputField(SceneObject& parent, std::string name, std::string_view placeholder);

}  // namespace tuppence
