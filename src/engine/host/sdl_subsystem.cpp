#include "engine/host/sdl_subsystem.h"

#include <SDL.h>

namespace tuppence {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags), started_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  if (started_) SDL_QuitSubSystem(flags_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace tuppence

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or the leak checker could not tell its memory from ours.
extern "C" int dlclose(void*) { return 0; }
#endif
