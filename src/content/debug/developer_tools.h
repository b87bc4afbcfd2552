#pragma once

namespace tuppence {

// For a game scene: the buttons that offer the debug options panel, the level chooser and the recording hand.
void AddDeveloperTools();

// The templates that those buttons need.
void RegisterDeveloperTemplates();

}  // namespace tuppence
