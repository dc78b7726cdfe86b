/*
 * Assembles the shop as one frame carrying a ShopPart, whose fields are filled in step by step
 * with the panels, tabs and tick marks it works on. The tabs and close control are wired to that
 * ShopPart, while the advert and apprentice buttons look up their managers at the moment of the
 * press. The earning cards and the apprentice page share one container, the page being built
 * second and left hidden. At the end town.shopPanel is set, so steps that need the shop must run
 * after BuildTownShop.
 */
#include "app/scenes/EconomyWidgets.h"
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "economy/AdsManager.h"
#include "economy/Shagerd_M.h"
#include "economy/ShopPart.h"
#include "platform/Image.h"
#include "platform/RtlText.h"

// The shop: a frame with its title, close control and page tabs around a container of pages
// (ways to earn coins; the apprentice page, drawn over them while it is open).
namespace {

using economy_widgets::Caption;
using economy_widgets::Picture;

engine::Transform* Card(const SceneParts& parts, std::string_view name, engine::Vector2 at,
                        engine::Transform* parent) {
  return &StyledPanel(parts, name, {300, 380}, at, parent, "ui/card").transform();
}

// A way to earn coins: its picture, its name and a line on how.
engine::Transform* EarningCard(const SceneParts& parts, std::string_view name, std::string art,
                               engine::Vector2 at, engine::Transform* parent) {
  // The card's name is also the prefix for its picture, title and text, so it must differ from
  // card to card.
  engine::Transform* card = Card(parts, name, at, parent);
  Picture(parts, std::string(name) + "_picture", std::move(art), {150, 150}, {0, 90}, card);
  Caption(parts, std::string(name) + "_title", {280, 74}, {0, -20}, card, 34);
  Caption(parts, std::string(name) + "_text", {280, 110}, {0, -90}, card, 26);
  return card;
}

void BuildEarningPage(const SceneParts& parts, engine::Transform* container) {
  // Three cards 300 wide stand 340 apart, which leaves gaps of 40 and puts the outer edges at -490
  // and 490, inside the container's 1100.
  EarningCard(parts, "shopWorkCard", "economy/circle_full", {-340, 0}, container);
  EarningCard(parts, "shopFastFoodCard", "menu/falafel", {0, 0}, container);
  engine::Transform* advert =
      EarningCard(parts, "shopAdvertCard", "economy/advert", {340, 0}, container);
  engine::Button& watch = LabelledButton(parts, "shopAdvertButton", {240, 70}, {0, -150}, advert);
  watch.gameObject().GetComponent<engine::RtlText>()->fontSize = 32;  // a whole line in 70
  // The manager is looked up on the press, not now, so it may be created after the shop; without
  // one the press does nothing.
  watch.onClick.Subscribe([] {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds();
  });
}

// One apprentice on offer: his picture, name, cap, tick mark and activation control.
engine::Ref<engine::GameObject> ApprenticeCard(const SceneParts& parts, std::string_view name,
                                               std::string art, engine::Vector2 at,
                                               engine::Transform* page, ShopPart& shop,
                                               void (*activate)()) {
  engine::Transform* card = Card(parts, name, at, page);
  const std::string n(name);
  Picture(parts, n + "_picture", std::move(art), {150, 150}, {0, 90}, card);
  Caption(parts, n + "_title", {280, 74}, {0, -20}, card, 34);
  Caption(parts, n + "_text", {280, 60}, {0, -75}, card, 26);
  engine::Button& hire = LabelledButton(parts, n + "_button", {240, 70}, {0, -150}, card);
  // The tick follows the new type at once: the page is refreshed after each activation.
  hire.onClick.Subscribe([activate, ref = engine::Ref<ShopPart>(shop)] {
    activate();
    if (ref) ref->UpdateShopUI();
  });
  engine::GameObject& tick = parts.Widget(n + "_tick", {90, 90}, {110, 150}, card);
  tick.AddComponent<engine::Image>().sprite = "economy/tick";
  // The tick starts hidden and is handed back so that ShopPart can hold it; UpdateShopUI, run
  // after an activation, is what brings it up to date.
  tick.SetActive(false);
  return &tick;
}

void BuildApprenticePage(const SceneParts& parts, engine::Transform* container, ShopPart& shop) {
  // At 1040 by 470 the panel covers the earning cards behind it, which span 980 and are 380 tall,
  // so they need not be hidden while it is open.
  engine::GameObject& page = StyledPanel(parts, "shagerdShopPage", {1040, 470}, {0, 0}, container);
  engine::Transform* at = &page.transform();
  Caption(parts, "shagerdShopPage_text", {1000, 60}, {0, 200}, at, 30);
  // The lambdas capture nothing, which lets them convert to the plain function pointer
  // ApprenticeCard takes. Adding a capture would stop this compiling.
  shop.shagerd_1_Tick = ApprenticeCard(parts, "shagerdNormalCard", "economy/apprentice_normal",
                                       {-200, -20}, at, shop, [] {
                                         if (Shagerd_M::Instance)
                                           Shagerd_M::Instance->PurchaseNormalShagerd();
                                       });
  shop.shagerd_2_Tick =
      ApprenticeCard(parts, "shagerdVipCard", "economy/apprentice_vip", {200, -20}, at, shop, [] {
        if (Shagerd_M::Instance) Shagerd_M::Instance->PurchaseVIPShagerd();
      });
  page.SetActive(false);
  shop.shagerdPanel = &page;
}

engine::Image* TabFace(engine::Button& tab) {
  // Gives null when the tab has no Image of its own, so the tab fields of ShopPart can be empty.
  return tab.gameObject().GetComponent<engine::Image>();
}

void BuildTabs(const SceneParts& parts, engine::Transform* frame, ShopPart& shop) {
  const engine::Ref<ShopPart> ref(shop);
  engine::Button& coins = LabelledButton(parts, "shopCoinsTab", {260, 80}, {170, 230}, frame);
  coins.onClick.Subscribe([ref] {
    if (!ref) return;
    // The apprentice page lies over the earning cards, so it has to be hidden for the coins tab to
    // show them.
    if (ref->shagerdPanel) ref->shagerdPanel->SetActive(false);
    ref->OpenShopPanel();
  });
  engine::Button& apprentice =
      LabelledButton(parts, "shopShagerdTab", {260, 80}, {-170, 230}, frame);
  // This tab runs the same refresh that follows an activation, so whatever UpdateShopUI does must
  // suit both uses.
  OnClick(apprentice, shop, &ShopPart::UpdateShopUI);
  shop.coinsTab = TabFace(coins);
  shop.shagerdTab = TabFace(apprentice);
  shop.tabArt = "ui/tab";
  shop.chosenTabArt = "ui/tab_chosen";
  // Below the frame's frieze, clear of the title.
  engine::Button& close = LabelledButton(parts, "closeShopButton", {200, 80}, {-440, 262}, frame);
  close.onClick.Subscribe([ref] {
    if (!ref) return;
    // ShopPart closes first, while its object is still active; then the frame goes, and with it
    // the title, tabs and this button. The component sits on the frame, so its gameObject() is the
    // whole shop.
    ref->CloseShopPanel();
    ref->gameObject().SetActive(false);
  });
}

}  // namespace

void BuildTownShop(const SceneParts& parts, GameplayTown& town) {
  engine::GameObject& frame = ReadingPanel(parts, "shopPanel", {1160, 720}, {960, 520});
  ShopPart& shop = frame.AddComponent<ShopPart>();
  shop.shopPanel = &frame;
  engine::Transform* root = &frame.transform();
  // Each caption's box is a line's full height, marks and all, so none is clipped.
  Caption(parts, "shopTitle", {600, 104}, {0, 298}, root, 48);
  Caption(parts, "shopMessage", {1100, 62}, {0, 170}, root, 28);
  BuildTabs(parts, root, shop);
  engine::GameObject& container = parts.Widget("shopContent", {1100, 480}, {0, -90}, root);
  // The container must exist before the two page builders run, since both place their widgets
  // under it.
  shop.gameObj_Parent = &container;
  BuildEarningPage(parts, &container.transform());
  BuildApprenticePage(parts, &container.transform(), shop);
  town.shopPanel = &shop;
}
