#pragma once

namespace tuppence {

// The templates "GameLoader" and "SplashScreen".
void RegisterStartScreens();
// The first scene: whichever of the two assets/config/Startup.json names.
void BuildLoaderScene();

}  // namespace tuppence
