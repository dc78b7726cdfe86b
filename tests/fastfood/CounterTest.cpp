#include <gtest/gtest.h>

#include <string>

#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/Customers.h"
#include "fastfood/Market.h"
#include "platform/Button.h"
#include "platform/PersianDigits.h"
#include "platform/Unicode.h"

namespace {

// The till's six Persian digits, read back as a number.
int Displayed(const Market& m) {
  const std::u32string shown = engine::Utf8ToUtf32(m.Shown("m_balanceText"));
  EXPECT_EQ(shown.size(), 6u) << m.Shown("m_balanceText");
  int value = 0;
  for (const char32_t digit : shown) {
    EXPECT_TRUE(digit >= U'۰' && digit <= U'۹');
    value = value * 10 + static_cast<int>(digit - U'۰');
  }
  return value;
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
  EXPECT_EQ(m.Shown("m_balanceText"), "۰۰۰۰۰۰");

  m.Serve(burger);  // the tap's release is one frame ago
  EXPECT_GT(Displayed(m), 0);
  m.RunFor(0.2);
  EXPECT_NEAR(Displayed(m), 120 * (0.2 + TestWorld::kFrame) / 0.5, 3);
  m.RunFor(0.3);
  EXPECT_EQ(m.Shown("m_balanceText"), "۰۰۰۱۲۰");
  EXPECT_FALSE(m.cashier().m_doneButton->interactable);
  EXPECT_FALSE(m.Showing("doneGlow"));

  m.Serve(cola);
  m.RunFor(0.2);
  EXPECT_GT(Displayed(m), 120);
  EXPECT_LT(Displayed(m), 155);
  m.RunFor(0.3);
  EXPECT_EQ(m.Shown("m_balanceText"), "۰۰۰۱۵۵");
  EXPECT_TRUE(m.cashier().m_doneButton->interactable);
  EXPECT_TRUE(m.Showing("doneGlow"));

  m.TapOn("doneButton");
  EXPECT_EQ(m.core().coin, 155);
  EXPECT_EQ(m.Shown("m_coinText"), "۱۵۵");
  EXPECT_FALSE(m.cashier().m_doneButton->interactable);
  EXPECT_FALSE(m.Showing("doneGlow"));
  EXPECT_LT(Displayed(m), 155);
  m.TapOn("doneButton");  // cannot be pressed twice
  EXPECT_EQ(m.core().coin, 155);
  m.RunFor(0.5);
  EXPECT_EQ(m.Shown("m_balanceText"), "۰۰۰۰۰۰");
}

// Halfway through a count the till shows the whole amount rounded, halves to even: rounding
// only the step would show 000003 for 1 -> 4 and 000077 for 155 -> 0.
TEST(MarketCounter, HalfwayThroughACountShowsTheWholeAmountRoundedHalvesToEven) {
  struct Case {
    int32_t shown;
    int32_t add;  // 0: the check is banked
    const char* halfway;
  };
  for (const Case& c : {Case{1, 1, "000002"}, Case{1, 3, "000002"}, Case{155, 0, "000078"},
                        Case{10, 5, "000012"}, Case{0, 7, "000004"}}) {
    SCOPED_TRACE(c.halfway);
    Market m;
    m.SetVisited();
    m.OpenMarket();
    m.Step();
    FastFood::Cashier& till = m.cashier();
    till.balance = till.visualBalance = c.shown;
    c.add ? till.Add(c.add) : till.Clear();
    m.Step(1, FastFood::Cashier::kCountSeconds / 2);
    EXPECT_EQ(m.Shown("m_balanceText"), engine::PersianDigits(c.halfway));
  }
}

// Authored prices have no bound: the till and the day's takings stop at the 32-bit edge.
TEST(MarketCounter, TheTillAndTheTakingsStopAtTheLargestAmount) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.Step();
  FastFood::Cashier& till = m.cashier();
  till.Add(INT32_MAX);
  till.Add(INT32_MAX);
  EXPECT_EQ(till.balance, INT32_MAX);
  m.RunFor(0.2);
  EXPECT_EQ(m.Shown("m_balanceText").find('-'), std::string::npos)
      << "the count never wraps round either";
  till.Clear();
  till.Add(INT32_MAX);
  till.Clear();
  EXPECT_EQ(m.core().coin, INT32_MAX);
  EXPECT_EQ(m.Shown("m_coinText"), engine::PersianNumber(INT32_MAX));
}

TEST(MarketCounter, ShowsSixDigitsAndEveryDigitBeyond) {
  struct Case {
    int32_t amount;
    const char* shown;
  };
  for (const Case& c :
       {Case{0, "۰۰۰۰۰۰"}, Case{155, "۰۰۰۱۵۵"}, Case{999999, "۹۹۹۹۹۹"}, Case{1234567, "۱۲۳۴۵۶۷"}})
    EXPECT_EQ(FastFood::Cashier::Display(c.amount), c.shown);
}

}  // namespace
