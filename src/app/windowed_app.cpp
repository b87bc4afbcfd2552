/*
 * Gathers this machine's devices into a Host, then builds the window, the app and the loop that
 * drives them. They are made in the order the header declares them, which matters because the loop
 * is given the other two. The game is launched once all three exist.
 */
#include "app/windowed_app.h"

#include "engine/host/machine.h"
#include "engine/host/rumble.h"
#include "engine/host/speaker.h"
#include "engine/io/curl_transport.h"

namespace tuppence {
namespace {

// The editor has its own, so that a play-test never touches a player's progress.
std::filesystem::path DefaultDataDir(const Options& options) {
  return UserDataDir() / (options.content.editor ? "tuppence-editor" : "tuppence");
}

Host RealHost(const Options& options) {
  Host host;
  host.platform = ThisMachine();
  // A folder named on the command line replaces the default for the editor as well as the game.
  host.platform.dataDir = options.dataDir.empty() ? DefaultDataDir(options) : options.dataDir;
  host.sound = std::make_unique<Speaker>();
  host.haptics = std::make_unique<Rumble>();
  host.network = std::make_unique<CurlTransport>();
  return host;
}

}  // namespace

// A size chosen by the user turns fitDisplay off; only the default size is fitted.
WindowedApp::WindowedApp(const Options& options, MainLoop::Pace pace)
    : window_({.title = options.content.editor ? "Tuppence Level Editor" : "Tuppence",
               .size = options.screenSize(),
               .fitDisplay = !options.size,
               .verticalSync = pace == MainLoop::Pace::Steady}),
      app_(RealHost(options)),
      loop_(window_, app_.engine(), pace) {
  app_.Launch(options);
  window_.SetIcon(Sprite("app/icon"));
}

}  // namespace tuppence
