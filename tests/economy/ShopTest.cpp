/*
 * Tests the shop inside a booted town, mostly by pressing its real buttons. The tests follow the
 * shop from opening and closing, through the apprentice page and its tick marks, to the coins an
 * advert pays. Page state is read from the scene objects, while purchases are checked in the store
 * and on the apprentice.
 */
#include <gtest/gtest.h>

#include "economy/EconomyTown.h"
#include "economy/Shagerd_M.h"
#include "economy/ShopPart.h"
#include "flow/GameManager.h"

namespace {

// Boots the town it is given at quest 5, so whatever the game should find at start-up must be in
// the store before this is constructed.
struct ShopTown {
  explicit ShopTown(EconomyTown& t) : t(t) { t.Boot(5); }

  ShopPart& shop() const { return *ShopPart::Instance; }
  bool shown(const engine::Ref<engine::GameObject>& go) const { return go->activeInHierarchy(); }
  bool ticks() const {
    // The two ticks are expected to agree, so one of them can answer for both.
    EXPECT_EQ(shop().shagerd_1_Tick->activeSelf(), shop().shagerd_2_Tick->activeSelf());
    return shop().shagerd_1_Tick->activeSelf();
  }
  bool Press(const char* name) const { return EconomyTown::Press(t.world.Find(name)); }

  EconomyTown& t;
};

}  // namespace

TEST(Shop, TheTownButtonOpensTheEarningPageAndClosingHidesItsContentOnly) {
  EconomyTown t;
  ShopTown town(t);
  EXPECT_FALSE(town.shown(town.shop().shopPanel));
  ASSERT_TRUE(EconomyTown::Press(GameManager::Instance->goShop_Btn));
  EXPECT_TRUE(town.shown(town.shop().gameObj_Parent));
  EXPECT_TRUE(town.shop().isShopActive);
  EXPECT_FALSE(town.shown(town.shop().shagerdPanel));
  // CloseShopPanel hides the content parent and leaves the panel itself active, whereas the close
  // button further down deactivates the whole shop object.
  town.shop().CloseShopPanel();
  EXPECT_TRUE(town.shop().shopPanel->activeSelf());
  EXPECT_FALSE(town.shop().gameObj_Parent->activeSelf());
  EXPECT_FALSE(town.shop().isShopActive);
  town.shop().OpenShopPanel();
  EXPECT_TRUE(town.shown(town.shop().gameObj_Parent));
  ASSERT_TRUE(town.Press("closeShopButton"));
  EXPECT_FALSE(town.shop().gameObject().activeSelf());
}

TEST(Shop, TickMarksFollowTheApprenticesTypeWhenThePageIsRefreshed) {
  const struct {
    int stored;  // -1: none stored
    bool ticks;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EconomyTown t;
    // The type is stored before the boot that loads it; with -1 the key is left out, which must
    // look the same as a stored 0.
    if (c.stored >= 0) t.store.SetInt("ShagerdType", c.stored);
    ShopTown town(t);
    ASSERT_TRUE(EconomyTown::Press(GameManager::Instance->goShop_Btn));
    ASSERT_TRUE(town.Press("shopShagerdTab"));
    EXPECT_TRUE(town.shown(town.shop().shagerdPanel));
    EXPECT_EQ(town.ticks(), c.ticks);
  }
}

TEST(Shop, TheApprenticePageActivatesAnApprenticeAndShowsItsTicks) {
  EconomyTown t;
  ShopTown town(t);
  town.shop().OpenShagerdPanel();
  EXPECT_FALSE(town.ticks());
  // Refreshing without an apprentice logs None, and the purchase below must refresh the page by
  // itself for Normal to be logged.
  town.shop().UpdateShopUI();
  EXPECT_TRUE(t.log.Contains("shagerdType = None"));
  ASSERT_TRUE(town.Press("shagerdNormalCard_button"));
  EXPECT_EQ(Shagerd_M::Instance->CurrentShagerd.Type, ShagerdType::Normal);
  EXPECT_EQ(t.store.GetInt("ShagerdMaxCoins"), 20000);
  EXPECT_TRUE(town.ticks());
  EXPECT_TRUE(t.log.Contains("shagerdType = Normal"));
  ASSERT_TRUE(town.Press("shopCoinsTab"));
  EXPECT_FALSE(town.shown(town.shop().shagerdPanel));
  EXPECT_TRUE(town.shown(town.shop().gameObj_Parent));
}

TEST(Shop, ItsAdvertPays500) {
  EconomyTown t;
  ShopTown town(t);
  // The advert has to be loaded, and the step taken, before the button is pressed.
  t.adverts.Load("ad-1");
  t.Step();
  town.shop().OpenShopPanel();
  ASSERT_TRUE(town.Press("shopAdvertButton"));
  t.adverts.Reward();
  t.adverts.Close(engine::AdvertCompletion::Completed);
  t.Step();
  // A new game starts with 1000 coins, so the 500 from the advert makes 1500.
  EXPECT_EQ(t.coins(), 1500);
}
