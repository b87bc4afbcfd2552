#pragma once

#include <filesystem>
#include <string>

namespace tuppence {

inline constexpr const char* kLoaderScene = "Loader";
inline constexpr const char* kGameScene = "Game";
inline constexpr const char* kEditorScene = "LevelEditor";
inline constexpr const char* kPlayTestScene = "PlayTest";

// The settings of the command line that reach the game itself.
struct ContentOptions {
  std::string remoteConfig;         // a file or a URL; empty: no remote values
  std::filesystem::path levelsDir;  // the editor's folder of level files
  std::string timeUrl;              // empty: the device's clock serves as the time service
  bool debug = false;
  bool editor = false;
};

// Fills a fresh engine with the game's resources, services and scenes.
void RegisterContent(const ContentOptions& options);

}  // namespace tuppence
