#include "autoplay/ScreenPlayer.h"

#include <cmath>
#include <numbers>

namespace autoplay {
namespace {

using Kind = DrawnThing::Kind;

constexpr double kPressGap = 0.4;     // between two presses, as a person's hand goes
constexpr double kPointSettle = 0.6;  // a haunted point is tapped once it has stood a moment
constexpr double kNoHeadway = 1.5;    // walking this long without coming nearer: go round
constexpr double kDetour = 1.2;       // the length of one step round an obstacle
constexpr double kButtonWait = 3.0;   // standing on a ring this long with nothing to press
constexpr double kStepOut = 1.5;      // then stepping off it, to walk on again
constexpr const char* kQuestButtons[] = {"خرید", "بررسی", "صحبت", "ورود"};
constexpr std::string_view kGoOn = "برای ادامه، روی صفحه بزن.";  // the ending page's last line

// A pure count: the advert's countdown.
bool IsCountdown(const DrawnThing& thing) {
  return thing.kind == Kind::Widget && !thing.text.empty() && thing.text.size() <= 4 &&
         ScreenReading::Number(thing.text) && !thing.pressable;
}

bool OnScreen(const DrawnThing& thing) {
  return thing.box.y >= 0 && thing.box.y + thing.box.height <= 1080;
}

engine::Vector2 Turned(engine::Vector2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

ScreenPlayer::ScreenPlayer(const DrawnFrame& frame, Transcript& transcript, Settings settings,
                           std::filesystem::path stuckShot)
    : frame_(&frame),
      transcript_(&transcript),
      settings_(settings),
      stuckShot_(std::move(stuckShot)) {}

bool ScreenPlayer::Drive(engine::sdl::PointerRouter& pointer, double now) {
  finger_.BeginFrame(pointer);
  now_ = now;
  if (over_ || !failure_.empty()) {
    finger_.Release();
    return false;
  }
  if (frame_->count() == seen_) return true;
  seen_ = frame_->count();
  const ScreenReading screen(*frame_);
  Observe(screen);
  if (over_) return false;
  if (now_ - progressAt_ > settings_.stuckSeconds || now_ - titleAt_ > settings_.questSeconds) {
    failure_ = "stuck: nothing on screen says what to do (the screen: " + stuckShot_.string() +
               ")\nlast lines:\n" + transcript_->Last();
    finger_.Release();
    return false;
  }
  Act(screen);
  return true;
}

void ScreenPlayer::Observe(const ScreenReading& screen) {
  const std::optional<long> coins = screen.Coins();
  const std::string title = screen.QuestTitle();
  if (!title.empty() && title != title_) {
    if (!title_.empty()) transcript_->Write("   coins: " + std::to_string(coins_));
    transcript_->Write("== " + title);
    title_ = title;
    questRingTried_ = 0;
    orders_ = 0;
    delivering_ = false;
    titleAt_ = now_;
    Progress();
  }
  if (coins && *coins != coins_) {
    coins_ = *coins;
    Progress();
  }
  const DrawnThing* box = screen.Shown(Kind::Widget, "ui/dialogue_box");
  const DrawnThing* line = box ? screen.TextIn(*box) : nullptr;
  if (line && line->text != line_) {
    transcript_->Write("  " + line->text);
    line_ = line->text;
    lineAt_ = now_;
    Progress();
  }
  if (!line) line_.clear();
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == Kind::Widget && thing.text == "پایان" && !sawEnding_) {
      transcript_->Write("== the ending page");
      sawEnding_ = true;
      Progress();
    }
  if (sawEnding_ && (screen.Button("شروع بازی") || screen.Button("بازی تازه"))) {
    transcript_->Write("== the end: the story is over and the menu is back");
    over_ = true;
  }
}

void ScreenPlayer::Act(const ScreenReading& screen) {
  if (WatchAdvert(screen) || ReadDialogue(screen)) return;
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == Kind::Widget && thing.text == kGoOn) {
      finger_.Release();
      TapOn(thing);
      return;
    }
  // The menu: a saved game goes on, a new one starts; a paused game resumes.
  if (screen.Button("ادامه") || screen.Button("شروع بازی")) {
    finger_.Release();
    Press(screen, {"ادامه", "شروع بازی"});
    return;
  }
  if (AnswerQuestPanel(screen) || ServeAtMarket(screen) || TapHauntedPoint(screen)) return;
  for (const char* label : kQuestButtons)
    if (screen.Button(label)) {
      finger_.Release();
      Press(screen, {label});
      inRingSince_ = -1;
      return;
    }
  if (Work(screen)) return;
  Walk(screen);
}

bool ScreenPlayer::Press(const ScreenReading& screen, std::initializer_list<const char*> labels) {
  for (const char* label : labels)
    if (const DrawnThing* button = screen.Button(label)) return TapOn(*button);
  return false;
}

bool ScreenPlayer::TapOn(const DrawnThing& thing) {
  if (now_ < nextAction_ || finger_.busy()) return true;
  finger_.Tap(thing.box.center());
  nextAction_ = now_ + kPressGap;
  return true;
}

// A person watches an advert to its end for the reward, then closes it.
bool ScreenPlayer::WatchAdvert(const ScreenReading& screen) {
  if (!screen.Shown(Kind::Widget, "economy/house_advert")) return false;
  finger_.Release();
  for (const DrawnThing& thing : frame_->things())
    if (IsCountdown(thing)) return true;
  Press(screen, {"بستن"});
  return true;
}

bool ScreenPlayer::ReadDialogue(const ScreenReading& screen) {
  const DrawnThing* box = screen.Shown(Kind::Widget, "ui/dialogue_box");
  if (!box) return false;
  finger_.Release();
  if (now_ - lineAt_ >= settings_.readingSeconds) TapOn(*box);
  return true;
}

// The panel says the price; a person with too few coins closes it and goes to earn some.
bool ScreenPlayer::AnswerQuestPanel(const ScreenReading& screen) {
  if (!screen.Button("قبول")) return false;
  finger_.Release();
  std::optional<long> price;
  for (const DrawnThing& label : frame_->things()) {
    if (label.text != "قیمت:") continue;
    for (const DrawnThing& thing : frame_->things())
      if (&thing != &label && std::abs(thing.box.center().y - label.box.center().y) < 20 &&
          ScreenReading::Number(thing.text))
        price = ScreenReading::Number(thing.text);
  }
  const bool afford = !price || coins_ >= *price;
  if (!afford && !short_) transcript_->Write("   (short of coins: off to earn some)");
  short_ = !afford;
  Press(screen, {afford ? "قبول" : "بستن"});
  return true;
}

// The order on the board is found on the menu's pages and served; the till's button banks
// it; at the day's end, back to town.
bool ScreenPlayer::ServeAtMarket(const ScreenReading& screen) {
  if (screen.Button("بازگشت به شهر")) {
    finger_.Release();
    short_ = false;
    Press(screen, {"بازگشت به شهر"});
    return true;
  }
  if (!screen.Shown(Kind::Widget, "fastfood/menu_board") && !screen.Button("فهمیدم")) return false;
  finger_.Release();
  if (Press(screen, {"فهمیدم"})) return true;
  if (Press(screen, {"دریافت"})) {
    Progress();  // an order banked
    return true;
  }
  const DrawnThing* board = nullptr;
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == Kind::Widget && thing.picture == "fastfood/board" && OnScreen(thing))
      board = &thing;
  const DrawnThing* wanted = board ? screen.TextIn(*board) : nullptr;
  if (!wanted) return true;
  if (const DrawnThing* card = screen.CardReading("fastfood/entry_card", wanted->text))
    return TapOn(*card);
  // The pages in turn; the open one's tab does not press.
  std::vector<const DrawnThing*> tabs;
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == Kind::Widget && thing.picture == "fastfood/tab") tabs.push_back(&thing);
  if (tabs.empty() || now_ < nextAction_) return true;
  const DrawnThing& tab = *tabs[static_cast<size_t>(tab_++) % tabs.size()];
  if (tab.pressable) TapOn(tab);
  return true;
}

bool ScreenPlayer::TapHauntedPoint(const ScreenReading& screen) {
  const DrawnThing* point = screen.Shown(Kind::Picture, "haunted/point");
  if (!point) return false;
  finger_.Release();
  if (nextAction_ < now_ - 1) nextAction_ = now_ + kPointSettle;
  TapOn(*point);
  return true;
}

// At the work place's post: take an order (then walk it to the marked points); or, short of
// coins, go to work at the market. Only when headed there: the post's panel also shows to one
// who walks past it on the way to the quest's ring, and a person walks on.
bool ScreenPlayer::Work(const ScreenReading& screen) {
  if (!HeadedToWork()) return false;
  if (short_ && screen.Button("سر کار")) {
    finger_.Release();
    return Press(screen, {"سر کار"});
  }
  if (!screen.Button("سفارش بگیر")) return false;
  // An order in hand is delivered where the arrow points, not by the post's button.
  delivering_ = screen.Shown(Kind::Widget, "economy/circle_full") != nullptr;
  if (delivering_) return false;
  finger_.Release();
  // One order done and the story still waits: the post's other button is what is left.
  if (orders_ > 0 && Press(screen, {"سر کار"})) return true;
  if (now_ >= nextAction_) ++orders_;
  return Press(screen, {"سفارش بگیر"});
}

// Toward the quest's ring when it shows, else where the arrow over the avatar points; to the
// work place's ring when headed to work.
void ScreenPlayer::Walk(const ScreenReading& screen) {
  const DrawnThing* avatar = screen.Shown(Kind::Picture, "characters/rahim");
  if (!avatar) {
    finger_.Release();
    return;
  }
  Watch();
  const bool toWork = HeadedToWork();
  const char* look = delivering_ ? "ring/delivery" : toWork ? "ring/work" : "ring/quest";
  const DrawnThing* ring = screen.Shown(Kind::Ring, look);
  const DrawnThing* arrow =
      screen.Shown(Kind::Arrow, toWork ? "economy/work_arrow" : "ui/quest_arrow");
  const bool inRing = ring && ring->box.Contains(avatar->at);
  if (inRing && inRingSince_ < 0) inRingSince_ = now_;
  if (!inRing) inRingSince_ = -1;
  if (inRing && now_ - inRingSince_ > kButtonWait) {
    stepOutUntil_ = now_ + kStepOut;
    inRingSince_ = -1;
    if (!toWork) ++questRingTried_;
  }
  if (ring && now_ < stepOutUntil_) {
    WalkToward(ring->at, avatar->at + (avatar->at - ring->at));
  } else if (inRing) {
    finger_.Release();
  } else if (ring) {
    WalkToward(avatar->at, ring->at);
  } else if (arrow) {
    WalkToward(avatar->at,
               avatar->at + engine::Vector2{std::cos(arrow->angle), std::sin(arrow->angle)} * 400);
  } else {
    finger_.Release();
  }
}

// Short of coins, with an order in hand, or when the quest's ring gave nothing to press (the
// title then names the next place: the work place is the one other ring the town draws).
bool ScreenPlayer::HeadedToWork() const {
  return short_ || delivering_ || questRingTried_ >= 2;
}

// Straight on while the town moves past; round an obstacle, one side then the other, when
// the avatar has stood against it a moment.
void ScreenPlayer::WalkToward(engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 way = to - from;
  if (moved_) {
    movedAt_ = now_;
    if (now_ > detourUntil_ + kDetour) detours_ = 0;
  } else if (now_ - movedAt_ > kNoHeadway && now_ > detourUntil_) {
    ++detours_;
    detourUntil_ = now_ + kDetour * ((detours_ + 1) / 2);
    movedAt_ = now_;
  }
  engine::Vector2 push = way;
  if (now_ < detourUntil_) {
    const float side = detours_ % 2 ? 1.f : -1.f;
    push = Turned(way, side * std::numbers::pi_v<float> / 2);
  }
  finger_.Push(push, way.Magnitude() < 60 ? 0.5f : 1.0f);
}

// The camera follows the avatar: he moves when the town's fixed pictures move on the screen
// (his own picture bobs as he walks, even against a wall).
void ScreenPlayer::Watch() {
  engine::Vector2 sum;
  int count = 0;
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == Kind::Picture &&
        (thing.picture.starts_with("buildings/") || thing.picture.starts_with("scenery/") ||
         thing.picture.starts_with("haunted/"))) {
      sum = sum + thing.at;
      ++count;
    }
  const engine::Vector2 town = count ? sum * (1.f / static_cast<float>(count)) : engine::Vector2{};
  moved_ = (town - town_).Magnitude() > 1.5f;
  town_ = town;
}

}  // namespace autoplay
