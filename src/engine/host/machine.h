#pragma once

#include <filesystem>

#include "engine/core/platform.h"

namespace tuppence {

// The machine that the program runs on, with its real clock. The folders and the version are left unset.
Platform ThisMachine();

// Where the desktop keeps the user's application data. Throws when the user has no home.
std::filesystem::path UserDataDir();

}  // namespace tuppence
