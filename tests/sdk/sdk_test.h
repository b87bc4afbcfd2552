#pragma once

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "sdk/core/mosk_core.h"
#include "sdk/setup.h"
#include "services/local_services.h"
#include "support/engine_test.h"
#include "support/journal_reader.h"
#include "support/plain_house_adverts.h"
#include "support/temp_dir.h"

namespace tuppence::mosk {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The whole SDK as shipped, over the local services and a fresh data folder. Change resources, services and
// preferences, then call Start; after NextLaunch, do so again.
class SdkTest : public EngineTest {
 protected:
  SdkTest() {
    platform.dataDir = folder.path();
    platform.utcNow = [this] { return Platform::SimulatedNow() + clockOffset; };
    SetRemote("{}");
    NextLaunch();
  }
  ~SdkTest() override { engine.reset(); }  // it uses the members below

  void NextLaunch(std::chrono::hours away = {}) {
    Relaunch();
    clockOffset += away;
    services::ProvideLocalServices(remoteFile());
    RegisterConfigurations();
    RegisterModules();
    RegisterPlainHouseAdverts();
  }

  // Long enough for every service to answer.
  void Start() {
    StartSdk();
    RunFor(0.5);
  }

  std::filesystem::path remoteFile() const { return folder.path() / "remote.json"; }
  void SetRemote(std::string_view text) const { std::ofstream(remoteFile()) << text; }

  // Puts a fake in place of the local service, and keeps it at hand for the test to look into.
  template <class Interface, class Fake>
  static Fake& ProvideFake() {
    return static_cast<Fake&>(Provide<Interface>(std::make_unique<Fake>()));
  }

  template <class Configuration>
  static Configuration& Config() {
    return Resources::Load<Configuration>(Configuration::kPath);
  }
  template <class T = Template>
  static void RemoveResource(std::string_view path) {
    ASSERT_EQ(std::erase_if(Global<Resources::Shelf<T>>().entries,
                            [&](const auto& entry) { return entry.first == path; }),
              1);
  }

  static bool Finished(MoskModuleKey key) { return MoskCore::Instance->IsModuleFinalized(key); }

  int TimesLogged(std::string_view piece) const {
    const std::string text = log.text();
    int times = 0;
    for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++times;
    return times;
  }

  // The names of the events that the analytics service has got, among those that start so.
  std::vector<std::string> Events(std::string_view prefix = "") const {
    auto names = EventNames(analytics);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  }

  TempDir folder;
  std::chrono::seconds clockOffset{0};
  const std::filesystem::path analytics = folder.path() / "analytics.jsonl";
  const std::filesystem::path social = folder.path() / "social.jsonl";
  const std::filesystem::path attribution = folder.path() / "attribution.jsonl";
};

}  // namespace tuppence::mosk
