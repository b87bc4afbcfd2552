#pragma once

namespace tuppence {

// Enters the templates and materials of everything on the table in the GameConfig.
void RegisterBoardContent();

}  // namespace tuppence
