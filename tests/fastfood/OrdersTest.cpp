#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/CustomerVoice.h"
#include "fastfood/Customers.h"
#include "fastfood/Market.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "fastfood/UI_Motion.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"

namespace {

engine::Vector2 At(const engine::GameObject& element) {
  return element.GetComponent<engine::RectTransform>()->anchoredPosition;
}

// The entry of `item` on its category's page, shown or not.
const FastFood::UI_MenuItem& EntryOf(const Market& m, const FastFood::Item& item) {
  for (const FastFood::CategoryBase& c : m.core().Categories)
    for (std::size_t i = 0; i < c.Category->m_items.size(); ++i)
      if (&c.Category->m_items[i] == &item) return *c.Menu->m_items[i];
  throw std::logic_error("no entry for " + item.Name);
}

int ShownFigures(const FastFood::Customers& c) {
  int shown = 0;
  for (const auto& figure : c.m_customers) shown += figure->activeSelf();
  return shown;
}

std::string Said(const FastFood::Customers& c) {
  const auto& source = c.m_customerVoices[c.currentCustomer]->Source;
  return source->isPlaying() && source->clip ? source->clip->name : "";
}

// Orders of exactly three items: the bar moves in thirds, the done control waits for the
// last item, each new customer differs from the one before, and customers speak when they
// order, when the order is complete and when they leave.
TEST(MarketOrders, ThreeItemOrdersMoveTheBarInThirds) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  FastFood::Customers& c = m.customers();
  c.m_minOrder = c.m_maxOrder = 3;  // before the scene starts
  int previous = -1;
  for (int visit = 0; visit < 4; ++visit) {
    SCOPED_TRACE(visit);
    m.RunFor(visit == 0 ? 1.05 : 0.95);
    ASSERT_EQ(c.current->Items.size(), 3u);
    EXPECT_NE(c.currentCustomer, previous);
    previous = c.currentCustomer;
    EXPECT_EQ(ShownFigures(c), 1);
    EXPECT_TRUE(c.m_customers[c.currentCustomer]->activeSelf());
    EXPECT_NE(Said(c).find("_start_"), std::string::npos) << Said(c);
    for (int served = 0; served < 3; ++served) {
      EXPECT_FLOAT_EQ(c.m_slider->value(), static_cast<float>(served) / 3);
      EXPECT_FALSE(m.cashier().m_doneButton->interactable);
      m.Serve(*m.Wanted());
    }
    EXPECT_FLOAT_EQ(c.m_slider->value(), 1);
    EXPECT_TRUE(m.cashier().m_doneButton->interactable);
    EXPECT_NE(Said(c).find("_end_"), std::string::npos) << Said(c);
    m.TapOn("doneButton");
    EXPECT_NE(Said(c).find("_leave_"), std::string::npos) << Said(c);
    const auto& leaving = c.m_customerVoices[c.currentCustomer]->Source;
    m.RunFor(1.1);  // the next customer comes; every goodbye is longer than that
    EXPECT_TRUE(leaving->isPlaying());
  }
  EXPECT_EQ(c.m_boardAnimator->TriggerCount("Dance"), 12);
  EXPECT_EQ(c.m_boardAnimator->TriggerCount("Exit"), 4);
  EXPECT_EQ(c.m_pivotAnimator->TriggerCount("Exit"), 4);
}

TEST(MarketOrders, AnOrderMayAskForOneItemTwiceAndIsServedOnePlaceAtATime) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(1.05);
  const FastFood::Item& tea = m.ItemNamed("tea");
  m.customers().current->Items = {&tea, &tea};
  m.Serve(tea);
  EXPECT_EQ(m.customers().current->Index, 1);
  EXPECT_EQ(m.Wanted(), &tea);
  m.Serve(tea);
  EXPECT_TRUE(m.customers().current->IsDone());
  EXPECT_EQ(m.cashier().balance, 2 * tea.Price);
}

TEST(MarketOrders, AWrongItemOnlyPlaysTheErrorAndItsSound) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(1.05);
  const FastFood::Item& wanted = *m.Wanted();
  for (int i = 0; i < 3; ++i) m.Serve(m.OtherThan(wanted));
  EXPECT_EQ(m.Wanted(), &wanted);
  EXPECT_EQ(m.cashier().balance, 0);
  EXPECT_EQ(m.customers().m_boardAnimator->TriggerCount("Error"), 3);
  EXPECT_EQ(m.customers().m_boardAnimator->TriggerCount("Dance"), 0);
  EXPECT_TRUE(m.core()._wrongItemSfx->isPlaying());
  EXPECT_FALSE(m.core()._itemSfx->isPlaying());
}

// The card the finger is on tells a wrong item at once: it shakes under a red cross while
// the wrong sound plays, both gone with the shake; a right item is never marked.
TEST(MarketOrders, AWrongItemIsMarkedOnItsCard) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(1.05);
  const FastFood::Item& wanted = *m.Wanted();
  const FastFood::Item& wrong = m.OtherThan(wanted);
  const FastFood::UI_MenuItem& card = EntryOf(m, wrong);
  const std::string cross = card.gameObject().name + "_wrong";
  const engine::Vector2 home = At(card.gameObject());
  m.Serve(wrong);
  EXPECT_TRUE(m.Showing(cross));
  EXPECT_TRUE(m.core()._wrongItemSfx->isPlaying());
  EXPECT_NE(At(card.gameObject()), home) << "shaking";
  m.RunFor(FastFood::UI_Motion::kErrorSeconds);
  EXPECT_FALSE(m.Showing(cross));
  EXPECT_EQ(At(card.gameObject()), home);

  m.Serve(wanted);
  EXPECT_FALSE(m.Showing(EntryOf(m, wanted).gameObject().name + "_wrong"));
}

// Once the order is complete nothing is pending until the next customer orders, and no sound
// plays; the new order can be served from the moment it exists, before the board shows it.
TEST(MarketOrders, TapsWithNothingPendingAreIgnored) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  const int price = m.ServeOrder();
  const FastFood::Item& any = m.ItemNamed("falafel");
  m.RunFor(1);
  m.Serve(any);
  EXPECT_EQ(m.cashier().balance, price);
  EXPECT_FALSE(m.core()._itemSfx->isPlaying());
  EXPECT_FALSE(m.core()._wrongItemSfx->isPlaying());
  EXPECT_EQ(m.customers().m_boardAnimator->TriggerCount("Error"), 0);
  m.TapOn("doneButton");
  m.Serve(any);  // the customer is leaving
  EXPECT_EQ(m.core().coin, price);
  EXPECT_EQ(m.cashier().balance, 0);
  EXPECT_EQ(m.customers().m_boardAnimator->TriggerCount("Error"), 0);

  m.RunFor(1);
  ASSERT_FALSE(m.Showing("board"));
  ASSERT_NE(m.Wanted(), nullptr);
  m.Serve(*m.Wanted());
  EXPECT_EQ(m.customers().current->Index, 1);
}

}  // namespace

namespace {

// The board drops in with the order, shakes at a wrong item and is pulled up once the order is
// complete; the customer walks in and, once paid, walks off.
TEST(MarketOrders, TheBoardAndTheCustomerMoveWithTheirTriggers) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  const engine::GameObject& board = *m.customers().m_boardObj;
  const engine::GameObject& pivot = *m.customers().m_pivot;
  const engine::Vector2 boardHome{500, 905}, pivotHome{500, 540};  // the layout's places
  m.Step();
  EXPECT_LT(At(pivot).x, pivotHome.x);  // still walking in
  m.RunFor(1.05);
  EXPECT_EQ(At(pivot), pivotHome);
  EXPECT_GT(At(board).y, boardHome.y);
  m.RunFor(0.4);
  EXPECT_EQ(At(board), boardHome);

  m.Serve(m.OtherThan(*m.Wanted()));
  EXPECT_NE(At(board).x, boardHome.x);
  m.RunFor(FastFood::UI_Motion::kErrorSeconds + 0.05);
  EXPECT_EQ(At(board), boardHome);

  while (const FastFood::Item* item = m.Wanted()) m.Serve(*item);
  m.RunFor(0.6);
  EXPECT_GT(At(board).y, boardHome.y + 200);
  m.TapOn("doneButton");
  m.RunFor(0.5);
  EXPECT_GT(At(pivot).x, 1000);
}

}  // namespace
