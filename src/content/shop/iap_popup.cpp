/*
 * Builds the shop: a scrolling list of offer cards behind an awning, with counters, a sign and a
 * close button in front. The list is drawn up from the shop configuration as it stands when the
 * popup is built, one block for each section that still has offers. Each offer gets a single slot,
 * stored in popup.offers. ShopController must therefore exist, with its configuration in place,
 * before BuildIAPPopup runs.
 */
#include "game/meta/shop/iap_popup.h"

#include <algorithm>
#include <set>

#include "content/meta/counters.h"
#include "content/meta/flourishes.h"
#include "content/shop/offer_cards.h"
#include "content/shop/shop_content.h"
#include "content/ui/popup_frame.h"
#include "game/meta/level/level.h"
#include "game/meta/shop/no_ads_popup.h"
#include "game/widgets/layouts.h"

namespace tuppence {
namespace {

using Section = ShopPageSectionConfig;

constexpr float kTopBarHeight = 150;
constexpr float kAwningHeight = 160;
constexpr float kAwningScallop = 60;  // the list shows between the scallops
constexpr float kListWidth = 984;
constexpr float kHeadingHeight = 104;
constexpr Vec2 kCardGap{24, 32};

bool IsNoAds(const Section& section) {
  // The size is tested first, so an empty section never reaches the index.
  return section.allOffers.size() == 1 && section.allOffers[0].offerID == NoAdsPopup::kNoAdsOfferId;
}

const CardShape& ShapeFor(const Section& section) {
  // Comes before the layout tests: the no-ads offer on its own gets its own shape, whatever layout
  // is configured.
  if (IsNoAds(section)) return CardShape::kNoAds;
  if (section.layout == Section::SectionLayout::Grid) return CardShape::kTile;
  return section.layout == Section::SectionLayout::Horizontal ? CardShape::kHalf : CardShape::kWide;
}

void AddHeading(SceneObject& block, std::string_view words) {
  const auto heading = AddText(block, "Heading", words, TextLook::kLabel.Sized(56)).Size(440, 76);
  heading.Pin(Anchor::kTop, 0, -40);
  for (const float side : {-1.f, 1.f}) {
    AddImage(heading, "Rule", "ui/rounded_small")
        .Tint(kWhite.WithAlpha(0.25f))
        .Size(244, 10)
        .At(side * 364, 0);
  }
}

// A heading over a grid of slots.
void AddSection(IAPPopup& popup, SceneObject& list, const Section& section) {
  const CardShape& shape = ShapeFor(section);
  // n cards need n widths and n - 1 gaps, so one gap is added to both sides of the division. Cards
  // 312 wide would give 1008 / 336 = 3. A shape must not be wider than the list, or the upper
  // bound of the clamp falls below 1.
  const int fitting = static_cast<int>((kListWidth + kCardGap.x) / (shape.size.x + kCardGap.x));
  const int columns = std::clamp(section.gridMaxHorizontalCellCount, 1, fitting);
  // Rounds up, so a part-filled row counts: 7 offers in 3 columns make 3 rows.
  const auto rows = (std::ssize(section.allOffers) + columns - 1) / columns;
  // The last row has no gap below it. This relies on at least one offer, which AddSections sees
  // to.
  const float height = static_cast<float>(rows) * (shape.size.y + kCardGap.y) - kCardGap.y;

  const auto block = AddGroup(list, section.sectionName).Size(kListWidth, kHeadingHeight + height);
  if (IsNoAds(section)) popup.noAdsParent = block;
  AddHeading(block, section.sectionName);
  auto& grid = AddGroup(block, "Cards").Inset(0, kHeadingHeight, 0, 0).Add<GridLayoutGroupCentered>();
  grid.cellSize = shape.size;
  grid.spacing = kCardGap;
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = columns;
  for (const ShopOfferConfig& offer : section.allOffers) {
    popup.offers.emplace_back(AddOfferSlot(grid.object(), offer.offerID, shape));
  }
}

// The slots follow the shop's configuration, so that each offer of the map finds one of its own cut.
void AddSections(IAPPopup& popup, SceneObject& list) {
  // Spans all pages, so an offer listed twice keeps only its first place.
  std::set<std::string> placed;
  for (const ShopPageConfig& page : ShopController::Instance->shopConfigContainer.config.allPages) {
    // A copy, because offers are struck from it below and the configuration has to stay whole.
    for (Section section : page.allSections) {
      std::erase_if(section.allOffers,
                    [&](const auto& offer) { return !placed.insert(offer.offerID).second; });
      // A section left with nothing but repeats gets no heading either.
      if (!section.allOffers.empty()) AddSection(popup, list, section);
    }
  }
}

void AddList(IAPPopup& popup, SceneObject& panel) {
  const ScrollList list = AddScrollList(panel, "Offers", 28);
  // The view starts at 150 + 160 - 60 = 250, behind the scallops. The top padding of 90 puts the
  // first heading's block at 340, which is 30 below the awning's lowest edge at 310.
  list.view.Inset(0, kTopBarHeight + kAwningHeight - kAwningScallop, 0, 0);
  auto& layout = list.content.Add<AdjustingVerticalLayoutGroup>();
  layout.rectTransform = list.content;
  layout.verticalLayoutGroup = list.content;
  layout.verticalLayoutGroup->fitsContent = false;
  layout.verticalLayoutGroup->padding = {.top = kAwningScallop + 30, .bottom = 30};
  popup.layoutGroup = layout;
  AddSections(popup, list.content);
}

void AddShopFront(IAPPopup& popup, SceneObject& panel, Level& level) {
  const auto awning = AddImage(panel, "Awning", "shop/awning").Size(kReferenceSize.x, kAwningHeight);
  // Blocks presses, so that cards scrolled up behind it cannot be hit through it.
  awning.Pin(Anchor::kTop, 0, -kTopBarHeight - kAwningHeight / 2).Blocking();
  awning->type = Image::Type::Tiled;
  awning->preserveAspect = false;
  // The 2 extra units make the bar overlap the awning by 1, so no seam shows between them.
  AddFill(panel, "TopBar", Palette::kSkyBottom)
      .Pin(Anchor::kTop, 0, -kTopBarHeight / 2)
      .Size(kReferenceSize.x, kTopBarHeight + 2);

  AddLifeWidget(panel, level, false);
  popup.money = AddMoneyBar(panel, false);
  AddPlate(panel, "Sign", Plate::kOrangeRibbon, "Shop", TextLook::kTitle.Sized(84))
      .Size(320, 140)
      .Pin(Anchor::kTop, 0, -kTopBarHeight - 26);
  AddIconButton(panel, "Close", Plate::kRed, "icon/close")
      .Pin(Anchor::kTop, 468, kTopBarY)
      .OnClick(popup, &IAPPopup::HideClass);
}

}  // namespace

void BuildIAPPopup(SceneObject& root, Level& level) {
  auto& popup = root.Add<IAPPopup>();
  // The HUD's money bar; popup.money, set later, is the shop's own.
  popup.hudMoney = level.money;
  const auto panel = AddGroup(AddPopupBackdrop(popup).second, "Panel").Stretch();
  popup.insideBgr = panel;
  AddPatternedSky(panel);
  // The list goes in before the shop front, so that the awning and the sign lie over it.
  AddList(popup, panel);
  AddShopFront(popup, panel, level);
}

}  // namespace tuppence
