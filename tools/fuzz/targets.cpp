/*
 * Feeds one text at a time to the code that reads it and lets whatever that code throws escape as
 * a finding; a text refused in the expected way just ends the run. MakeTarget picks the class by
 * name. The level, draft and shop targets keep one Rig for all their inputs, so each run must
 * first put back or overwrite what the last one changed. The remote and prefs targets build a Rig
 * for each input, because their text has to be in place before the launch.
 */
#include "fuzz/targets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "editor/level_editor.h"
#include "engine/core/parse.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/scene/scenes.h"
#include "fuzz/rig.h"
#include "fuzz/tour.h"
#include "game/foundation/current_game.h"
#include "game/levels/board_geometry.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_writer.h"
#include "game/shop/shop_config_reader.h"
#include "game/shop/shop_controller.h"
#include "support/temp_dir.h"
#include "toolkit/expressions/parser.h"

namespace tuppence::fuzz {
namespace {

constexpr int kTapsPerLevel = 12;

std::string Seed(std::string_view name) { return ReadCheckoutFile(fmt::format("tools/fuzz/seeds/{}", name)); }

std::vector<std::string> LevelSeeds() {
  std::vector<std::string> seeds{ReadCheckoutFile("tests/fixtures/showcase.json")};
  for (const int number : {1, 25, 80, 101, 126})
    seeds.push_back(ReadCheckoutFile(fmt::format("assets/levels/Level {}.json", number)));
  return seeds;
}

// Only a LevelError counts as a refusal; any other exception passes through as a finding.
std::optional<LevelData> TryReadLevel(const std::string& text, Strictness strictness) {
  try {
    return ReadLevel(text, strictness);
  } catch (const LevelError&) {
    return std::nullopt;
  }
}

// The taps follow from the input alone, so that it can be replayed.
Dice DiceFor(const std::string& input) { return Dice(std::hash<std::string>()(input)); }

// For the inputs that need no launch of their own.
class RunningTarget : public Target {
 protected:
  // Must stay above game_, which is built from its path. Members are destroyed in reverse, so the
  // folder also outlives the game.
  TempDir folder_;
  Rig game_{folder_.path()};
};

class LevelTarget : public RunningTarget {
  std::vector<std::string> seeds() const override { return LevelSeeds(); }

  void Run(const std::string& input) override {
    const auto level = TryReadLevel(input, Strictness::Playable);
    if (!level) return;
    // Money, lives and boosters are set afresh because the previous input's taps may have spent
    // them.
    StoreSeasonedPlayer();
    for (int type = 0; type < kBoosterTypeCount; ++type)
      CurrentGame::SetBoosterCount(static_cast<BoosterType>(type), 1);
    game_.PlayLevel(*level);
    game_.Settle();

    Dice dice = DiceFor(input);
    for (int taps = 0; taps < kTapsPerLevel; ++taps) {
      if (dice.Percent(10))
        game_.TryClick(dice.Pick(std::array{"ExtraBuffer", "DoubleHolder", "CoinPicker"}));
      // Waits 0 to 19 frames, so the next tap can come while coins are still moving. A missed tap
      // costs no frames.
      if (game_.TryTap(dice.Below(kCellCount))) game_.RunFrames(dice.Below(20));
    }
    // Drawn before settling, to catch the board in mid-movement as well.
    game_.Look();
    game_.Settle();
    // Does nothing unless the taps led to the screen with this button.
    game_.TryUse("KeepPlaying");
    game_.RequireNoCaughtError();
  }
};

// A level file again, but loaded, changed and saved by the editor.
class DraftTarget : public RunningTarget {
 public:
  DraftTarget() {
    game_.options.content.levelsDir = folder_.path();
    game_.StartEditor();
  }

 private:
  std::vector<std::string> seeds() const override { return LevelSeeds(); }

  void Run(const std::string& input) override {
    if (!TryReadLevel(input, Strictness::Draft)) return;
    const LevelNumber number{1};
    WriteFileAtomically(number.path(), input);
    // Every input overwrites level 1, so the scene is loaded again to start from the new file. The
    // number has to be set before that load.
    LevelEditor::LoadOnStart(number);
    Scenes::Load(kEditorScene);
    game_.RunFrames(3);

    Dice dice = DiceFor(input);
    if (dice.Percent(70)) game_.Key("space");  // the taps remove coins
    for (int taps = 0; taps < kTapsPerLevel; ++taps) game_.TryTap(dice.Below(kCellCount));
    game_.Look();
    game_.Key("s");
    game_.RequireNoCaughtError();
    // Reads the saved file back as a draft, the same strictness that let the input in, so a
    // refusal here means the editor spoilt a level it had accepted.
    RequireSoundLevelFiles(folder_.path());
  }
};

class ShopTarget : public RunningTarget {
 public:
  ShopTarget() {
    StoreSeasonedPlayer();
    game_.Start();
    game_.Settle();
  }

 private:
  static constexpr std::string_view kKey = "mosk-shop-data";

  std::vector<std::string> seeds() const override { return {Seed("shop.json")}; }

  void Run(const std::string& input) override {
    Prefs::Set(kKey, input);
    // The count comes from a reopened shop, since the running controller began with an earlier
    // record.
    const std::size_t before = ReopenShop();
    const bool giftIsLeft = ShopController::IsOfferAvailable(*ShopController::GetOffer("welcome_gift"));
    ShopController::TryGettingOffer("welcome_gift", "Fuzzer");
    // The bool adds 0 or 1: with 3 transactions stored and the gift still available, 4 must be
    // found; with the gift already taken, 3. Reopening again shows that the new transaction was
    // stored and not just held in memory.
    Require(ReopenShop() == before + giftIsLeft, "the record keeps every transaction");
    // Keeps anything stored under this second key from reaching the next input.
    Prefs::DeleteKey(fmt::format("{}-damaged", kKey));
    game_.RequireNoCaughtError();
  }

  // Returns how many transactions it finds stored.
  std::size_t ReopenShop() {
    // A frame runs between removing the old controller and creating the new one, so that the two
    // do not overlap.
    Destroy(ShopController::Instance->object());
    game_.RunFrames(1);
    SceneObject::Create("ShopController").Add<ShopController>(config_);
    // The statuses are thrown away; asking for them makes each offer face the stored record,
    // however odd it is.
    for (const ShopOfferConfig& offer : ShopController::offerMap()) ShopController::StatusOf(offer);
    return ShopController::GetAllTransactions().size();
  }

  const ShopConfigContainer config_ = LoadShopConfigContainer();
};

class RemoteTarget : public Target {
  std::vector<std::string> seeds() const override { return {Seed("remote.json")}; }

  void Run(const std::string& input) override {
    // Declared before the Rig, so that it is removed only after the game has gone.
    const TempDir folder;
    Rig game(folder.path());
    game.options.content.remoteConfig = folder.path() / "remote.json";
    WriteFileAtomically(game.options.content.remoteConfig, input);
    // The tutorial expects certain levels, which remote values can replace.
    if (DiceFor(input).Percent(75)) StoreSeasonedPlayer();
    TakeTour(game);
  }
};

// A JSON object of stored preferences, in which null stands for NaN.
class PrefsTarget : public Target {
  std::vector<std::string> seeds() const override { return {Seed("prefs.json")}; }

  static Prefs::Value ValueOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Tries int first, because a whole number would also parse as a float and lose its stored
    // type. What parses as neither, such as null, falls through to NaN.
    if (const auto number = ParseNumber<int>(value.dump())) return *number;
    return ParseNumber<float>(value.dump()).value_or(std::numeric_limits<float>::quiet_NaN());
  }

  void Run(const std::string& input) override {
    const auto values = ParseJson(input);
    // An array must be turned away too: items() would accept it and hand out its indices as keys.
    if (!values || !values->is_object()) return;
    const TempDir folder;
    Rig game(folder.path());
    // Comes after the Rig is built and before TakeTour launches the game, so that the launch
    // already meets these values.
    for (const auto& member : values->items()) Prefs::Set(member.key(), ValueOf(member.value()));
    TakeTour(game);
  }
};

class ExpressionTarget : public Target {
  std::vector<std::string> seeds() const override {
    const std::string text = Seed("expressions.txt");
    // Each line is a seed of its own. Trimming first keeps a final line break from adding an empty
    // one.
    const auto lines = Split(Trim(text), '\n');
    return {lines.begin(), lines.end()};
  }

  void Run(const std::string& input) override {
    using namespace Orrin::Expressions;
    const auto refusedOrRuns = [](auto evaluate) {
      try {
        evaluate();
      } catch (const ParseException&) {
      }
    };
    // Each entry point gets its own guard, so a refusal by the first does not spare the second.
    refusedOrRuns([&] { Parser().Parse(input).GetResult(); });
    refusedOrRuns([&] { Parser().ParseNumber(input).GetNumber(); });
  }
};

}  // namespace

// Making a draft or shop target already launches the game, so this can take time or throw for more
// than an unknown name.
std::unique_ptr<Target> MakeTarget(std::string_view name) {
  if (name == "level") return std::make_unique<LevelTarget>();
  if (name == "draft") return std::make_unique<DraftTarget>();
  if (name == "remote") return std::make_unique<RemoteTarget>();
  if (name == "prefs") return std::make_unique<PrefsTarget>();
  if (name == "shop") return std::make_unique<ShopTarget>();
  if (name == "expression") return std::make_unique<ExpressionTarget>();
  throw std::invalid_argument(fmt::format("there is no target '{}'", name));
}

}  // namespace tuppence::fuzz
