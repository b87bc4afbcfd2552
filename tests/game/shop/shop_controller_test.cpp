/*
 * Runs a ShopController through taking offers, unlocking, expiry, rotation and damaged data. The
 * fixture opens the shop on a small JSON configuration with a store that answers only when a test
 * tells it to, and writes the result of each attempt into a list of strings. Saved preferences and
 * the list outlast a reopening, while the engine, the shop and the fake services are made anew.
 * Tests move the clock by changing one offset.
 */
#include "game/shop/shop_controller.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "game/shop/shop_config_reader.h"
#include "services/store/local_store_service.h"
#include "support/engine_test.h"
#include "support/fake_sdk.h"
#include "support/temp_dir.h"

namespace tuppence {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The second "gift" must lose to the first, or "second copy" would show among the items given.
// "hour" waits for "gift" and "sequel" for "hour", while "orphan" names a prerequisite that is no
// offer. "pack" and "hat" share one limited item.
constexpr std::string_view kShop = R"({"AllPages": [{"AllSections": [
  {"AllOffers": [
    {"OfferID": "gift", "IsFree": true, "IsLimited": true, "AllItems": [{"ItemID": "coin"}]},
    {"OfferID": "advert", "IsFree": true, "IsRewarded": true, "AllItems": [{"ItemID": "coin"}]},
    {"OfferID": "pack", "AndroidItemID": "p1", "AllItems": [{"ItemID": "hat", "IsLimited": true}, {"ItemID": "coin"}]},
    {"OfferID": "hat", "IsFree": true, "AllItems": [{"ItemID": "hat", "IsLimited": true}]}]},
  {"AllOffers": [
    {"OfferID": "gift", "AllItems": [{"ItemID": "second copy"}]},
    {"OfferID": "hour", "OfferDuration": 3600, "PrerequisiteOffers": ["gift"], "AllItems": [{}]},
    {"OfferID": "sequel", "PrerequisiteOffers": ["hour"], "AllItems": [{}]},
    {"OfferID": "orphan", "PrerequisiteOffers": ["nothing"], "AllItems": [{}]}]}]}]})";

// Keeps the callback of a purchase instead of calling it, so a test can look at the shop while the
// purchase is still open.
struct FakeStore : services::IStoreService {
  std::string product;
  PurchaseResult answer;

  std::string PriceText(const std::string&) const override { return ""; }
  void Purchase(const std::string& productId, Object&, PurchaseResult result) override {
    product = productId;
    answer = std::move(result);
  }
};

class ShopControllerTest : public EngineTest {
 protected:
  ShopControllerTest() {
    platform.dataDir = folder.path();
    // Reads the offset at each call, so a change to it counts at once, even for a shop that is
    // already open.
    platform.utcNow = [this] { return Platform::SimulatedNow() + later; };
    OpenShop();
  }
  // The engine belongs to the base class and would outlive this class's members. It is ended here,
  // while the folder and the offset that its clock reads still exist.
  ~ShopControllerTest() override { engine.reset(); }

  void OpenShop() {
    Relaunch();
    sdk = StartFakeSdk();
    // Fetched again at each opening, since every opening provides a new FakeStore.
    store = &static_cast<FakeStore&>(Provide<services::IStoreService>(std::make_unique<FakeStore>()));
    auto& shop = SceneObject::Create("Shop").Add<ShopController>(ShopConfigContainer{});
    shop.OverrideConfigValues(kShop);
    shop.InitiateOffers();
    ShopController::PurchaseAttemptEvent().Subscribe(
        shop, [this](const ShopOfferConfig& offer, const ShopItems& items, bool result) {
          attempts.push_back(offer.offerID + (result ? " gave" : " failed"));
          for (const ShopItemConfig& item : items) attempts.back() += " " + item.itemID;
        });
    // Drops what opening the shop reported, so that a test sees only its own events.
    sdk.analytics->events.clear();
  }

  static void Take(std::string_view id) { ShopController::TryGettingOffer(id, "Store"); }
  static OfferStatus Status(std::string_view id) {
    return ShopController::StatusOf(*ShopController::GetOffer(id));
  }

  TempDir folder;
  std::chrono::seconds later{0};
  FakeSdk sdk;
  FakeStore* store = nullptr;
  std::vector<std::string> attempts;
};

TEST_F(ShopControllerTest, AOneUseOfferIsTakenOnceForGood) {
  Take("gift");
  Take("gift");
  // The attempts are not cleared by reopening, so the third entry comes from the new launch, and
  // shows that the use was saved.
  OpenShop();
  Take("gift");
  EXPECT_THAT(attempts, ElementsAre("gift gave coin", "gift failed", "gift failed"));
  EXPECT_EQ(ShopController::GetAllTransactions().size(), 1u);
  EXPECT_EQ(Prefs::GetInt("gift_IsUsed"), 1);
}

TEST_F(ShopControllerTest, ALimitedItemComesWithItsFirstOfferOnly) {
  // The second "pack" still succeeds without the hat, because it has a coin left to give. The
  // "hat" offer holds nothing else, so it fails.
  for (int i = 0; i < 2; ++i) {
    Take("pack");
    store->answer(true);
  }
  Take("hat");
  EXPECT_THAT(attempts, ElementsAre("pack gave hat coin", "pack gave coin", "hat failed"));
}

TEST_F(ShopControllerTest, AStoreOfferWaitsForTheStoreAndCallsBackAfterTheEvent) {
  // The refusal comes first, so the check for no transactions on the second turn also proves that
  // a failed purchase records none.
  for (const bool obtained : {false, true}) {
    ShopController::TryGettingOffer("pack", "Store", [&](bool ok) { attempts.push_back(ok ? "yes" : "no"); });
    EXPECT_EQ(store->product, "p1");
    EXPECT_THAT(ShopController::GetAllTransactions(), IsEmpty());
    store->answer(obtained);
  }
  EXPECT_THAT(attempts, ElementsAre("pack failed", "no", "pack gave hat coin", "yes"));
}

TEST_F(ShopControllerTest, ReportsHowEachOfferWasPaidFor) {
  Take("gift");
  Take("advert");
  Take("pack");
  store->answer(true);
  // "advert" is marked both free and rewarded, and must be reported as rewarded.
  const std::pair<const char*, const char*> expected[] = {
      {"gift", "free"}, {"advert", "rewarded"}, {"pack", "iap"}};
  ASSERT_THAT(sdk.analytics->ids(), ElementsAre("shop_purchase", "shop_purchase", "shop_purchase"));
  for (int i = 0; const auto& [id, type] : expected) {
    EXPECT_TRUE(sdk.analytics->events[i++].parameters ==
                mosk::MoskParams({{"offer_id", id}, {"purchase_type", type}}))
        << id;
  }
}

TEST_F(ShopControllerTest, ATimedOfferRunsFromItsUnlockingAndThenUnlocksTheNext) {
  EXPECT_EQ(Status("hour"), OfferStatus::Locked);
  // Longer than the hour that the offer lasts: if its time ran from the opening of the shop, it
  // would be over before it was unlocked.
  later += std::chrono::hours(5);
  Take("gift");
  EXPECT_EQ(Status("hour"), OfferStatus::Available);

  // Exactly 3600 seconds after the unlocking the offer is still available, so the end is
  // inclusive; one second more expires it. Reopening in between shows that the end is saved and
  // not started afresh.
  later += std::chrono::hours(1);
  OpenShop();
  EXPECT_EQ(Status("hour"), OfferStatus::Available);
  EXPECT_EQ(Status("sequel"), OfferStatus::Locked);

  later += std::chrono::seconds(1);
  EXPECT_EQ(Status("hour"), OfferStatus::Expired);
  // Nobody took "hour": its expiry alone satisfies the prerequisite.
  EXPECT_EQ(Status("sequel"), OfferStatus::Available);
  EXPECT_EQ(Status("orphan"), OfferStatus::Locked);
}

TEST_F(ShopControllerTest, AnExpiryDateWinsOverTheDurationAndABadOneMakesTheOfferUnavailable) {
  const struct {
    const char* date;
    bool available;
    bool parses;
  } cases[] = {
      {"31/12/2199 23:59:59.00", true, true},   {"01/01/2001 00:00:00.00", false, true},
      {"30/02/2199 10:00:00.00", false, false}, {"31/12/2199 24:00:00.00", false, false},
      {"2199-12-31 10:00:00.00", false, false}, {"soon", false, false},
  };
  for (const auto& [date, available, parses] : cases) {
    // The date doubles as the id, which gives each case its own saved key. The duration of 60
    // alone would leave a new offer open, so a date that can't be read must not fall back on it,
    // and must save no end.
    const ShopOfferConfig offer{
        .offerID = date, .offerDuration = 60, .expireDateString = date, .allItems = ShopItems(1)};
    EXPECT_EQ(ShopController::IsOfferAvailable(offer), available) << date;
    EXPECT_EQ(Prefs::HasKey(offer.offerID + "_LimitedTime"), parses) << date;
  }
  EXPECT_THAT(log.text(), HasSubstr("the offer 'soon' is unavailable"));
}

TEST_F(ShopControllerTest, AnOfferThatIsForcedToExpireUnlocksTheNext) {
  // "gift" was not taken, so "hour" is still locked when it is forced to expire.
  ShopController::GetOffer("hour")->ForceExpireOffer();
  EXPECT_EQ(Status("sequel"), OfferStatus::Available);
}

TEST_F(ShopControllerTest, ARotationKeepsItsEndUntilItIsReset) {
  EXPECT_EQ(ShopPageSectionConfig().endOfRotation(), 0);
  const ShopPageSectionConfig section{.sectionName = "Daily", .rotationDuration = 600};
  // The first question fixes the end at 600 seconds from now. Asked 100 seconds later it is the
  // same; after a reset it is counted from the new time, hence end + 100.
  const std::int64_t end = section.endOfRotation();

  later = std::chrono::seconds(100);
  EXPECT_EQ(section.endOfRotation(), end);
  section.ResetEndOfRotation();
  EXPECT_EQ(section.endOfRotation(), end + 100);
}

TEST_F(ShopControllerTest, AnUnknownIdIsAFailedAttempt) {
  Take("nothing");
  EXPECT_THAT(attempts, ElementsAre("nothing failed"));
  EXPECT_THAT(log.text(), HasSubstr("unknown offer 'nothing'"));
}

TEST_F(ShopControllerTest, TransactionsOfForgottenOffersAreSkippedButKept) {
  Prefs::Set("mosk-shop-data", R"({"allTransactions": [{"OfferID": "old"}, {"OfferID": "gift"}]})");
  OpenShop();
  Take("hat");
  // The two are "gift" from the saved text and the "hat" just taken; "old" is no longer
  // configured, so it is not counted, yet it stays in the saved text.
  EXPECT_EQ(ShopController::GetAllTransactions().size(), 2u);
  EXPECT_THAT(Prefs::GetString("mosk-shop-data"), HasSubstr("old"));
}

TEST_F(ShopControllerTest, DamagedDataIsKeptAsideAndTheShopOpens) {
  // Text cut short, an entry that is no object, and a value that is no string. Each is set aside
  // under the next free name.
  const std::pair<const char*, Prefs::Value> cases[] = {
      {"mosk-shop-data-damaged", R"({"allTransactions": [{"Off)"},
      {"mosk-shop-data-damaged-2", R"({"allTransactions": [7]})"},
      {"mosk-shop-data-damaged-3", 7},
  };
  for (const auto& [aside, damaged] : cases) {
    Prefs::Set("mosk-shop-data", damaged);
    OpenShop();
    Take("gift");
    // "gift" can be taken in every round, because the transaction that used it up in the round
    // before was overwritten by the damaged value.
    EXPECT_EQ(attempts.back(), "gift gave coin");
  }
  // Compared after all the rounds, to show that a later one doesn't overwrite what an earlier one
  // set aside.
  for (const auto& [aside, damaged] : cases) EXPECT_EQ(Prefs::Get(aside), damaged);
  EXPECT_THAT(log.text(), HasSubstr("is damaged"));
}

TEST_F(ShopControllerTest, TheWaitingScreenGivesTheTimeScaleBackHoweverOftenItIsAskedFor) {
  ShopController& shop = *ShopController::Instance;
  shop.pendingScreenPrefab = {"Waiting", [](SceneObject&) {}};
  // A scale other than 1 tells giving back from resetting. The second SetPending finds the scale
  // at 0 and must not remember that as the one to return to.
  Time::SetScale(2);
  shop.SetPending();
  shop.SetPending();
  EXPECT_EQ(Time::scale(), 0);
  shop.ClosePending();
  EXPECT_EQ(Time::scale(), 2);
}

TEST_F(ShopControllerTest, TheStoreSellsEveryPaidOfferThatShips) {
  // FakeStore has an empty price for everything, so the prices must come from LocalStoreService.
  Provide<services::IStoreService>(std::make_unique<services::LocalStoreService>());
  ShopController::Instance->shopConfigContainer = LoadShopConfigContainer();
  ShopController::Instance->InitiateOffers();
  // Without this, an empty map would pass the loop below unnoticed.
  ASSERT_TRUE(ShopController::GetOffer("no_ads") && ShopController::GetOffer("hard_level_bundle"));
  for (const ShopOfferConfig& offer : ShopController::offerMap()) {
    EXPECT_EQ(ShopController::PriceText(offer.offerID).empty(), offer.isFree) << offer.offerID;
  }
}

}  // namespace
}  // namespace tuppence
