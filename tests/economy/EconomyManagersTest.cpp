/*
 * Checks two economy components on small test worlds: the apprentice, whose type and coin cap come
 * from the store, and the advert manager, which has to outlive the scene that made it. Store
 * values are written before the apprentice is added, because adding it already loads them without
 * a step. A later LoadShagerdData call reads the store again.
 */
#include <gtest/gtest.h>

#include "economy/AdsManager.h"
#include "economy/Shagerd_M.h"
#include "platform/World.h"
#include "support/TestWorld.h"

TEST(Shagerd_M, LoadShagerdDataReadsTheStoredTypeAndCap) {
  TestWorld t;
  t.store.SetInt("ShagerdType", 2);
  t.store.SetInt("ShagerdMaxCoins", 50000);
  Shagerd_M& apprentice = t.world.CreateObject("Shagerd").AddComponent<Shagerd_M>();
  EXPECT_EQ(Shagerd_M::Instance, &apprentice);
  EXPECT_EQ(apprentice.CurrentShagerd.Type, ShagerdType::VIP);
  EXPECT_EQ(apprentice.CurrentShagerd.MaxCoins, 50000);
  EXPECT_EQ(apprentice.CurrentShagerd.CollectedCoins, 0);
}

TEST(Shagerd_M, WithoutAStoredTypeTheApprenticeIsNoneAndKeepsItsCap) {
  TestWorld t;
  Shagerd_M& apprentice = t.world.CreateObject("Shagerd").AddComponent<Shagerd_M>();
  apprentice.CurrentShagerd = Shagerd(ShagerdType::Normal, 20000);
  // With nothing stored, the load turns Normal back into None but leaves the cap of 20000 as it
  // was.
  apprentice.LoadShagerdData();
  EXPECT_EQ(apprentice.CurrentShagerd.Type, ShagerdType::None);
  EXPECT_EQ(apprentice.CurrentShagerd.MaxCoins, 20000);
  t.world.Destroy(apprentice.gameObject());
  t.Step();
  EXPECT_EQ(Shagerd_M::Instance, nullptr);
}

TEST(AdsManager, SurvivesSceneChangesAndSaysWhenNoAdvertIsReady) {
  TestWorld t;
  t.world.RegisterScene("Other", [](engine::Scene&) {});
  t.world.RegisterScene("First", [](engine::Scene& scene) {
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();
  });
  t.world.LoadScene("First");
  t.Step();
  ASSERT_NE(AdsManager::Instance, nullptr);
  t.world.LoadScene("Other");
  t.Step(2);
  ASSERT_NE(AdsManager::Instance, nullptr);
  AdsManager::Instance->ShowAds();
  EXPECT_TRUE(t.log.Contains("NO ADS !!! "));
}
