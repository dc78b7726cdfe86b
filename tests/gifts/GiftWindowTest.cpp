// The gift window from dialling to the last card, on replies the test gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gifts/FetchGifts.h"
#include "gifts/GiftMenu.h"
#include "platform/PersianDigits.h"

namespace {

using Announcements = std::vector<std::pair<int32_t, int32_t>>;

// Records what the gift chain announces while the test runs.
class Announced {
 public:
  // OnCollected is static and outlives every menu, while the lambda holds `this`. The token must
  // therefore go back in the destructor, or a later test's gifts would be recorded into a dead
  // object.
  Announced() {
    token_ = Norvane::FetchGifts::OnCollected.Subscribe(
        [this](int32_t category, int32_t value) { seen.emplace_back(category, value); });
  }
  ~Announced() { Norvane::FetchGifts::OnCollected.Unsubscribe(token_); }
  Announcements seen;

 private:
  int token_;
};

// One server reply and what it must lead to. An empty `gifts` stands for two expectations at once:
// the no-gifts notice is shown, and the window stays open under it.
struct ReplyCase {
  const char* name;
  std::string body;
  Announcements gifts;  // what collecting every card announces, in order
};

class Replies : public testing::TestWithParam<ReplyCase> {};

// Dials once, answers with the row's body and collects card after card. While the request is out
// there is no close button; it appears together with the result, whatever that is.
TEST_P(Replies, ShowEachGiftInTurnOrTheNoGiftsNotice) {
  GiftMenu menu;
  Announced announced;
  menu.Dial("*1");
  EXPECT_TRUE(menu.Shown("giftsDownloading"));
  EXPECT_FALSE(menu.Shown("giftsClose"));
  menu.http.last().Succeed(200, GetParam().body);
  menu.Step();
  EXPECT_FALSE(menu.Shown("giftsDownloading"));
  EXPECT_TRUE(menu.Shown("giftsClose"));
  EXPECT_EQ(menu.Shown("giftsNone"), GetParam().gifts.empty());
  // Each press must bring up the next card at once, with no step in between. A reply with fewer
  // cards than expected stops at the assert that names the card's index.
  for (size_t i = 0; i < GetParam().gifts.size(); ++i) {
    ASSERT_TRUE(menu.Shown("giftCard")) << "card " << i;
    ASSERT_TRUE(menu.Press("giftCollect"));
  }
  EXPECT_FALSE(menu.Shown("giftCard"));
  EXPECT_EQ(announced.seen, GetParam().gifts);
  // Collecting the last card closes the window by itself. Only the notice keeps it open, waiting
  // for the player to close it.
  EXPECT_EQ(menu.Shown("giftsWindow"), GetParam().gifts.empty());
}

// A reply of `count` whole records whose values count up from 0, so that a lost or swapped one
// shows. Records(2) is "done", then 7, 0, why, ---, then 7, 1, why, ---, each on its own line.
std::string Records(int count) {
  std::string body = "done\n";
  for (int i = 0; i < count; ++i) body += "7\n" + std::to_string(i) + "\nwhy\n---\n";
  return body;
}

// The announcements that match Records: (7, 0), (7, 1) and so on. Records(12) against Sevens(10)
// demands that the values 10 and 11 are dropped and the first ten keep their order.
Announcements Sevens(int count) {
  Announcements gifts;
  for (int i = 0; i < count; ++i) gifts.emplace_back(7, i);
  return gifts;
}

// The rows fix the reply format. The first line may have leading spaces, capitals and more text
// after "done". A record is two whole numbers, then no, one or several reason lines, then "---". A
// record counts only once its "---" has come, and "5x" or 99999999999, which no int32_t can hold,
// spoils it. Gifts that stand before a spoiled or cut record are still given.
INSTANTIATE_TEST_SUITE_P(
    Cases, Replies,
    testing::Values(
        ReplyCase{"DoneAlone", "done", {}},
        ReplyCase{"NotDone", "no such code\n-1\n500\n---\n", {}},
        ReplyCase{
            "TwoGiftsInOrder", "  DONE ok\n-1\n500\nfirst\n---\n7\n3\n---\n", {{-1, 500}, {7, 3}}},
        ReplyCase{"TwelveRecordsGiveTen", Records(12), Sevens(10)},
        ReplyCase{"CarriageReturns", "done\r\n-10\r\n20\r\na\r\nb\r\n---\r\n", {{-10, 20}}},
        ReplyCase{"EmptyBody", "", {}},
        ReplyCase{"ANumberLineThatIsNoNumber", "done\n-1\n5x\n---\n", {}},
        ReplyCase{
            "TheGiftsBeforeABrokenRecord", "done\n-1\n5\n---\n-1\n99999999999\n---\n", {{-1, 5}}},
        ReplyCase{"ARecordCutBeforeItsEnd", "done\n-1\n5\n---\n-1\n6\nwhy", {{-1, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Categories -1 and -10 both pay coins, 500 and 20 here, which makes before + 520 after all three
// cards. Category 7 is only logged.
TEST(GiftWindow, CoinGiftsAreCreditedAndKeptAtOnce) {
  GiftMenu menu;
  const int before = menu.coins();
  menu.Dial("*1");
  menu.http.last().Succeed(200, "done\n-1\n500\n---\n-10\n20\n---\n7\n9\n---\n");
  menu.Step();
  menu.Press("giftCollect");
  EXPECT_EQ(menu.coins(), before + 500);
  EXPECT_EQ(menu.counter(), engine::PersianNumber(before + 500));
  // Looks at the disk after the first of three presses: the credit has to be saved with its own
  // card, not when the window closes, or quitting in between would lose it.
  EXPECT_EQ(menu.store.disk()->values.at("Coins"), engine::StoreValue{before + 500});
  menu.Press("giftCollect");
  menu.Press("giftCollect");
  EXPECT_EQ(menu.coins(), before + 520);  // category 7 is no coin gift
  EXPECT_TRUE(menu.log.Contains("InFetch 7 9"));
}

// The amounts 0 and -300 must neither add nor take coins. Both cards can still be collected, so
// the window closes as usual.
TEST(GiftWindow, ACoinGiftOfNoCoinsOrFewerChangesNothing) {
  GiftMenu menu;
  const int before = menu.coins();
  menu.Dial("*1");
  menu.http.last().Succeed(200, "done\n-1\n0\n---\n-10\n-300\n---\n");
  menu.Step();
  menu.Press("giftCollect");
  menu.Press("giftCollect");
  EXPECT_EQ(menu.coins(), before);
  EXPECT_FALSE(menu.Shown("giftsWindow"));
}

TEST(GiftWindow, TheCardShowsTheCategoryAndTheShapedReason) {
  GiftMenu menu;
  menu.Dial("*1");
  menu.http.last().Succeed(200, "done\n-10\n250\n\u0628\u0628 12\n---\n42\n1\nx\n---\n");
  menu.Step();
  EXPECT_EQ(menu.card().itemImage->sprite, "gifts/coin_chest");
  EXPECT_EQ(menu.card().itemNameText->text, "صندوق ۲۵۰ سکه");
  // The stored reason is two Arabic letters followed by 12. On the card it stands in visual order:
  // the number first, then the letters reversed in their joined shapes, final form U+FE90 before
  // initial form U+FE91. The log line below keeps the text unshaped.
  EXPECT_EQ(menu.card().reasonText->text, "12 \uFE90\uFE91");
  EXPECT_TRUE(menu.log.Contains("ReasonText = \u0628\u0628 12"));
  menu.Press("giftCollect");
  // an unknown category keeps the card's picture and name
  EXPECT_EQ(menu.card().itemNameText->text, "صندوق ۲۵۰ سکه");
  EXPECT_EQ(menu.card().reasonText->text, "x");
}

// The first card is left uncollected when the second code is dialled. Were the old gifts not
// dropped, the refused second code would show that card instead of the notice.
TEST(GiftWindow, ASecondCodeNeverShowsTheCardsOfTheFirst) {
  GiftMenu menu;
  menu.Dial("*1");
  menu.http.last().Succeed(200, "done\n-1\n5\n---\n");
  menu.Step();
  menu.Dial("*2");
  menu.http.last().Succeed(200, "sorry");
  menu.Step();
  EXPECT_TRUE(menu.Shown("giftsNone"));
  EXPECT_FALSE(menu.Shown("giftCard"));
}

TEST(GiftWindow, ALateReplyAfterClosingChangesNothing) {
  GiftMenu menu;
  menu.Dial("*1");
  // The request is answered after the window has let go of it, so the reference has to stay valid
  // past the cancelling.
  engine::HttpRequest& first = menu.http.last();
  menu.Press("giftButton");  // the phone opens again: the window closes
  EXPECT_TRUE(first.cancelled());
  first.Succeed(200, "done\n-1\n5\n---\n");
  menu.Step(5);
  EXPECT_FALSE(menu.Shown("giftsWindow"));
  EXPECT_FALSE(menu.Shown("giftCard"));
  // The late gift must not even be kept, or the next opening could find it waiting.
  EXPECT_EQ(menu.window().gifts, std::nullopt);
}

TEST(GiftWindow, AnOlderRequestNeverAnswersForANewerOne) {
  GiftMenu menu;
  menu.Dial("*1");
  engine::HttpRequest& first = menu.http.last();
  menu.Dial("*2");
  // The older request is answered while the newer is out. The window must go on downloading, and
  // the newer, empty reply then leads to the notice, not to the older gift's card.
  first.Succeed(200, "done\n-1\n5\n---\n");
  menu.Step();
  EXPECT_TRUE(menu.Shown("giftsDownloading"));
  menu.http.last().Succeed(200, "done\n");
  menu.Step();
  EXPECT_TRUE(menu.Shown("giftsNone"));
}

// `message` is a pointer to member: a row names which of the FetchGifts texts is expected, and the
// test reads its wording from the live instance, so rewording a message breaks no row.
struct ErrorCase {
  const char* name;
  std::string error;
  std::string Norvane::FetchGifts::*message;
};

class RequestErrors : public testing::TestWithParam<ErrorCase> {};

// Fails the request twice. The first failure is left through retry, the second through close, so
// both buttons are seen to work from the error state.
TEST_P(RequestErrors, ShowTheirMessageWithRetryAndClose) {
  GiftMenu menu;
  menu.Dial("*#1");
  menu.http.last().Fail(GetParam().error);
  menu.Step();
  EXPECT_TRUE(menu.Shown("giftsError"));
  EXPECT_TRUE(menu.Shown("giftsClose"));
  EXPECT_FALSE(menu.Shown("giftsDownloading"));
  EXPECT_EQ(menu.window().errorText->text, Norvane::FetchGifts::Instance->*GetParam().message);
  ASSERT_TRUE(menu.Press("giftsRetry"));
  EXPECT_TRUE(menu.Shown("giftsDownloading"));
  EXPECT_FALSE(menu.Shown("giftsError"));
  ASSERT_EQ(menu.http.posted().size(), 2u);
  // Retry sends the same code again without the phone. In "*#1" the star is encoded as %2A and the
  // hash as %23, while the digit stays as it is.
  EXPECT_EQ(menu.http.posted()[1].body, "email=%2A%231");
  menu.http.last().Fail(GetParam().error);
  menu.Step();
  ASSERT_TRUE(menu.Press("giftsClose"));
  EXPECT_FALSE(menu.Shown("giftsWindow"));
}

using F = Norvane::FetchGifts;
// The error text is matched by words in any letter case. "resolve" is looked for before "not
// found", so a text with both counts as no internet; whatever matches nothing gets the general
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestErrors,
    testing::Values(ErrorCase{"ResolveInAnyCase", "Could not RESOLVE host: x",
                              &F::noInternetErrorMessage},
                    ErrorCase{"ResolveWinsOverNotFound", "not found; resolve failed",
                              &F::noInternetErrorMessage},
                    ErrorCase{"NotFound", "HTTP 404 Not Found", &F::serverNotAvailableErrorMessage},
                    ErrorCase{"NotFoundInOneWord", "NotFound", &F::serverNotAvailableErrorMessage},
                    ErrorCase{"CouldNotConnect", "Couldn't connect to server",
                              &F::serverNotAvailableErrorMessage},
                    ErrorCase{"AnythingElse", "Timeout was reached", &F::generalErrorMessage}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
