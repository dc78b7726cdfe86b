#include <gtest/gtest.h>

#include <string>

#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/Customers.h"
#include "fastfood/Market.h"
#include "platform/Button.h"

namespace {

int Displayed(const Market& m) {
  const std::string shown = m.Shown("m_balanceText");
  EXPECT_EQ(shown.size(), 6u) << shown;
  return std::stoi(shown);
}

// Serving items worth 120 and 35: the till counts up to each in half a second, and paying
// counts it back to zero while the day's takings take the whole check.
TEST(MarketCounter, CountsEachPriceUpInHalfASecondAndBanksTheCheck) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(1.05);
  const FastFood::Item& burger = m.ItemNamed("burger");
  const FastFood::Item& cola = m.ItemNamed("cola");
  ASSERT_EQ(burger.Price, 120);
  ASSERT_EQ(cola.Price, 35);
  m.customers().current->Items = {&burger, &cola};
  EXPECT_EQ(m.Shown("m_balanceText"), "000000");

  m.Serve(burger);  // the tap's release is one frame ago
  EXPECT_GT(Displayed(m), 0);
  m.RunFor(0.2);
  EXPECT_NEAR(Displayed(m), 120 * (0.2 + TestWorld::kFrame) / 0.5, 3);
  m.RunFor(0.3);
  EXPECT_EQ(m.Shown("m_balanceText"), "000120");
  EXPECT_FALSE(m.cashier().m_doneButton->interactable);
  EXPECT_FALSE(m.Showing("doneGlow"));

  m.Serve(cola);
  m.RunFor(0.2);
  EXPECT_GT(Displayed(m), 120);
  EXPECT_LT(Displayed(m), 155);
  m.RunFor(0.3);
  EXPECT_EQ(m.Shown("m_balanceText"), "000155");
  EXPECT_TRUE(m.cashier().m_doneButton->interactable);
  EXPECT_TRUE(m.Showing("doneGlow"));

  m.TapOn("doneButton");
  EXPECT_EQ(m.core().coin, 155);
  EXPECT_EQ(m.Shown("m_coinText"), "155");
  EXPECT_FALSE(m.cashier().m_doneButton->interactable);
  EXPECT_FALSE(m.Showing("doneGlow"));
  EXPECT_LT(Displayed(m), 155);
  m.TapOn("doneButton");  // cannot be pressed twice
  EXPECT_EQ(m.core().coin, 155);
  m.RunFor(0.5);
  EXPECT_EQ(m.Shown("m_balanceText"), "000000");
}

TEST(MarketCounter, ShowsSixDigitsAndEveryDigitBeyond) {
  struct Case {
    int32_t amount;
    const char* shown;
  };
  for (const Case& c :
       {Case{0, "000000"}, Case{155, "000155"}, Case{999999, "999999"}, Case{1234567, "1234567"}})
    EXPECT_EQ(FastFood::Cashier::Display(c.amount), c.shown);
}

}  // namespace
