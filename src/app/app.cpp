/*
 * Starts the engine with this program's asset folder and identity, hands it the host's devices,
 * and on Launch registers the content and loads the first scene. The engine is built before the
 * devices are provided, and the levels folder and screen size are settled before the content is
 * registered.
 */
#include "app/app.h"

#include "app/version.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/video_player.h"

namespace tuppence {
namespace {

Platform ForThisProgram(Platform platform) {
  platform.assetDir = InstalledAssetDir();
  platform.identifier = "local.tuppence";
  platform.version = kVersion;
  return platform;
}

template <class Device>
void Connect(std::unique_ptr<Device> device) {
  if (device) Provide(std::move(device));
}

// The checkout's own levels for a program in build/<preset>/bin, else a folder beside the editor's data.
std::filesystem::path DefaultLevelsDir(const Platform& platform) {
  // With the assets in build/<preset>/bin, the four steps up pass bin, <preset> and build to reach
  // the checkout's root.
  auto checkout = (platform.assetDir / "../../../../assets/levels").lexically_normal();
  if (std::filesystem::is_directory(checkout)) return checkout;
  const auto own = platform.dataDir / "levels";
  // This overload does not throw, so the path is returned even when the folder could not be made.
  std::error_code reportedBySaving;
  std::filesystem::create_directories(own, reportedBySaving);
  return own;
}

}  // namespace

App::App(Host host) : engine_(ForThisProgram(std::move(host.platform))) {
  Connect(std::move(host.sound));
  Connect(std::move(host.haptics));
  Connect(std::move(host.network));
}

void App::Launch(Options options) {
  ContentOptions& content = options.content;
  if (content.editor && content.levelsDir.empty()) content.levelsDir = DefaultLevelsDir(Global<Platform>());
  Global<Screen>().size = options.screenSize();
  RegisterContent(content);
  if (!content.editor) VideoPlayer::PrepareDecoder();  // the boosters' clips
  Scenes::Load(content.editor ? kEditorScene : kLoaderScene);
}

}  // namespace tuppence
