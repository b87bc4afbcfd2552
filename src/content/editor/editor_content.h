#pragma once

namespace tuppence {

// Enters the level editor's configuration, popups and scene.
void RegisterEditor();

}  // namespace tuppence
