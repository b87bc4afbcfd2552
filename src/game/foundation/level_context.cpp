#include "game/foundation/level_context.h"

#include "engine/core/time.h"
#include "engine/io/prefs.h"

namespace tuppence {
namespace {

constexpr std::string_view kSelectedIndexKey = "SelectedLevelIndex";

}  // namespace

int LevelContext::secondsPlayed() const { return static_cast<int>(Time::time() - levelStartTime); }

int LevelContext::selectedIndex() { return Prefs::GetInt(kSelectedIndexKey, 1); }

void LevelContext::SetSelectedIndex(int index) { Prefs::Set(kSelectedIndexKey, index); }

}  // namespace tuppence
