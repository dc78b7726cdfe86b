/*
 * Checks the numbers and lists that tune the game: the work place, the apprentice's thresholds and
 * offers, the menu, the market day and the gifts. CheckTuning runs one check for each area over
 * the same loaded content. The checks only append to the shared Diagnostics and leave the content
 * as it is. What the game can cope with is an error; what merely looks odd, such as a free item or
 * an unused threshold, is a warning.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "content/Checks.h"

namespace content {
namespace {

// CheckApprentice also spells this number out in its messages and in the pointer "/thresholds/4",
// so they must change together.
constexpr std::size_t kThresholdsUsed = 4;
// The offer message writes this limit out as digits; change both.
constexpr int32_t kMaxOffer = 1000000;

// Stream formatting drops trailing zeros: 1.5 gives "1.5", where std::to_string would give
// "1.500000". CheckMarketNumber uses it for item counts too.
std::string Seconds(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

void CheckWorkPlace(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  std::string file = files::Scene(c.dir, kGameplayScene);
  const SceneLayout* scene = c.Scene(kGameplayScene);
  if (!scene) {
    // Built by hand instead of through loaded.At, since there is no scene to point into.
    out.push_back(
        {Diagnostic::Severity::Error, file, 0, 0, "", "expected a scene file, found none"});
    return;
  }
  const SceneObject* workPlace = scene->Find(kWorkPlaceObject);
  // A missing object and a missing point list both end as a null pointer, which the message below
  // reports as 0 points.
  const std::vector<engine::Vector3>* points =
      workPlace ? workPlace->Points(kWorkPlacePoints) : nullptr;
  if (points && points->size() >= 2) return;
  // The finding points at the point list when the object exists, otherwise at "/objects", as there
  // is no object to point into.
  std::string ptr = "/objects/" + std::string(kWorkPlaceObject);
  if (workPlace) ptr += "/points/" + std::string(kWorkPlacePoints);
  out.push_back(loaded.At(file, workPlace ? ptr : "/objects",
                          "expected an object \"workPlace\" with at least two points "
                          "\"triggerGameplay\" (a new one is picked each time), found " +
                              std::to_string(points ? points->size() : 0)));
}

void CheckApprentice(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  std::string file = files::Apprentice(c.dir);
  const std::vector<float>& t = c.apprentice.thresholds;
  // Too few thresholds do not end the check: the ones present are still compared below.
  if (t.size() < kThresholdsUsed) {
    out.push_back(
        loaded.At(file, "/thresholds",
                  "expected four thresholds in seconds, found " + std::to_string(t.size())));
  }
  // Each threshold must be strictly above the one before it. With 10, 20, 20, 40 the finding is at
  // "/thresholds/2", and 40 passes because it is compared with its neighbour 20. Entries past the
  // fourth are not compared.
  for (std::size_t i = 1; i < t.size() && i < kThresholdsUsed; ++i) {
    if (t[i] > t[i - 1]) continue;
    out.push_back(
        loaded.At(file, "/thresholds/" + std::to_string(i),
                  "expected a threshold above " + Seconds(t[i - 1]) + ", found " + Seconds(t[i])));
  }
  if (t.size() > kThresholdsUsed) {
    out.push_back(loaded.At(file, "/thresholds/4",
                            "expected four thresholds, found " + std::to_string(t.size()) +
                                " (only the first four are used)",
                            Diagnostic::Severity::Warning));
  }
  // The order matters: position g is reported as "/group" followed by g + 1.
  const ShagerdOffers::Group* groups[] = {&c.apprentice.group1, &c.apprentice.group2,
                                          &c.apprentice.group3, &c.apprentice.group4,
                                          &c.apprentice.group5};
  for (std::size_t g = 0; g < 5; ++g) {
    const ShagerdOffers::Group& group = *groups[g];
    // An offer is paid to the player: below 0 it takes coins away.
    for (std::size_t k = 0; group && k < group->size(); ++k) {
      const int32_t offer = (*group)[k];
      if (offer >= 0 && offer <= kMaxOffer) continue;
      out.push_back(
          loaded.At(file, "/group" + std::to_string(g + 1) + "/" + std::to_string(k),
                    "expected an offer of 0 to 1000000 coins, found " + std::to_string(offer)));
    }
    // Absent and empty groups pass, and so does a single offer, which the message below allows.
    if (!group || group->size() < 2) continue;
    // The set drops repeats: 5, 5, 7 leaves two values and passes, while 5, 5, 5 leaves one and is
    // reported as 3 copies of 5.
    if (std::set<int32_t>(group->begin(), group->end()).size() > 1) continue;
    // The offer is redrawn until it differs from the last one shown: with one value
    // repeated, that never happens and the game hangs.
    out.push_back(loaded.At(file, "/group" + std::to_string(g + 1),
                            "expected one number or at least two different numbers, found " +
                                std::to_string(group->size()) + " copies of " +
                                std::to_string(group->front())));
  }
}

// What the market's menu board has room for: its tabs and the entries of one page.
constexpr std::size_t kMenuTabs = 5;
// The message in CheckMenuItems says six in words, so it must change with this number.
constexpr std::size_t kMenuPageItems = 6;
// Far above any price the story asks, far below what a day's takings could overflow.
constexpr int32_t kMaxPrice = 100000;

// names is shared by all categories of the menu, so a name repeated in another category is found
// as well.
void CheckMenuItems(const LoadedContent& loaded, const FastFood::Category& category,
                    const std::string& ptr, std::set<std::string>& names, Diagnostics& out) {
  const std::string file = files::Menu(loaded.content->dir);
  // The pointer leads to the first item that has no room: index 6, the seventh. The items past the
  // limit are still checked below.
  if (category.m_items.size() > kMenuPageItems)
    out.push_back(loaded.At(file, ptr + "/m_items/" + std::to_string(kMenuPageItems),
                            "expected at most six items (a page of the menu board holds six), "
                            "found " +
                                std::to_string(category.m_items.size())));
  for (std::size_t k = 0; k < category.m_items.size(); ++k) {
    const FastFood::Item& item = category.m_items[k];
    const std::string at = ptr + "/m_items/" + std::to_string(k);
    // Both ends are allowed, so 100000 passes and 100001 is an error. A price of 0 lies in the
    // range and reaches the warning branch instead.
    if (item.Price < 0 || item.Price > kMaxPrice)
      out.push_back(loaded.At(file, at + "/Price",
                              "expected a price from 0 to 100000 coins (a price below 0 would pay "
                              "the buyer), found " +
                                  std::to_string(item.Price)));
    else if (item.Price == 0)
      out.push_back(loaded.At(file, at + "/Price", "expected a price, found 0 (the item is free)",
                              Diagnostic::Severity::Warning));
    // Customers ask for items by name; two of one name cannot be told apart on the board.
    if (!names.insert(item.Name).second)
      out.push_back(
          loaded.At(file, at + "/Name",
                    "expected a name no other item has, found " + Quoted(item.Name) + " again"));
  }
}

void CheckMenu(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  std::string file = files::Menu(c.dir);
  if (c.menu.empty()) {
    out.push_back(loaded.At(file, "/categories", "expected at least one category, found none"));
  }
  if (c.menu.size() > kMenuTabs)
    out.push_back(loaded.At(file, "/categories/" + std::to_string(kMenuTabs),
                            "expected at most five categories (the menu board has five tabs), "
                            "found " +
                                std::to_string(c.menu.size())));
  // Made once, outside the loop: a set for each category would miss names shared between
  // categories.
  std::set<std::string> names;
  for (std::size_t i = 0; i < c.menu.size(); ++i) {
    const std::string ptr = "/categories/" + std::to_string(i);
    if (c.menu[i].m_items.empty())
      out.push_back(loaded.At(file, ptr + "/m_items", "expected at least one item, found none"));
    CheckMenuItems(loaded, c.menu[i], ptr, names, out);
  }
}

// One number of a market object, checked against the range the day can work with.
void CheckMarketNumber(const LoadedContent& loaded, const SceneObject* object, std::string_view key,
                       float fallback, float low, float high, const std::string& why,
                       Diagnostics& out) {
  // Without an object the fallback is what gets checked. It must then lie between low and high,
  // because the report below reads object->name; a new call has to keep to this.
  const float value = object ? object->Number(key, fallback) : fallback;
  if (value >= low && value <= high) return;
  out.push_back(loaded.At(files::Scene(loaded.content->dir, kMarketScene),
                          "/objects/" + object->name + "/numbers/" + std::string(key),
                          "expected " + why + ", found " + Seconds(value)));
}

void CheckMarket(const LoadedContent& loaded, Diagnostics& out) {
  const SceneLayout* market = loaded.content->Scene(kMarketScene);
  // A missing market scene is not reported here; the check just ends.
  if (!market) return;
  const SceneObject* core = market->Find("core");
  CheckMarketNumber(loaded, core, "m_gameTime", 90, 1, 3600, "a day of 1 to 3600 seconds", out);
  CheckMarketNumber(loaded, core, "delay", 2, 0, 60, "a delay of 0 to 60 seconds", out);
  CheckMarketNumber(loaded, core, "fadeDuration", 1, 0, 60, "a fade of 0 to 60 seconds", out);
  const SceneObject* customers = market->Find("customers");
  // This becomes the lower limit for m_maxOrder, raised to 1 if it is smaller. With m_minOrder 4,
  // an m_maxOrder of 3 is refused. With m_minOrder 25 the range is 25 to 20, so no m_maxOrder
  // passes.
  const float least = customers ? customers->Number("m_minOrder", 1) : 1;
  CheckMarketNumber(loaded, customers, "m_minOrder", 1, 1, 20, "orders of 1 to 20 items", out);
  CheckMarketNumber(loaded, customers, "m_maxOrder", 3, std::max(least, 1.0f), 20,
                    "a largest order of m_minOrder to 20 items", out);
  if (!market->Find("customer_1"))
    out.push_back(loaded.At(files::Scene(loaded.content->dir, kMarketScene), "/objects",
                            "expected the customers customer_1, customer_2, ..., found none"));
}

// Only "{0}" (and the escapes "{{" and "}}") can be filled with the gift's value.
bool IsValueFormat(const std::string& format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    char ch = format[i];
    // Doubled braces must be tested first. "{{0}}" is then plain text and passes, while in "{0}}"
    // the placeholder is consumed and the lone "}" is refused.
    if ((ch == '{' || ch == '}') && i + 1 < format.size() && format[i + 1] == ch) {
      ++i;
    } else if (ch == '{') {
      // compare stops at the end of the text, so a "{" standing last is simply a mismatch.
      // Skipping two more characters keeps the placeholder's own "}" from being refused.
      if (format.compare(i, 3, "{0}") != 0) return false;
      i += 2;
    } else if (ch == '}') {
      return false;
    }
  }
  return true;
}

void CheckGifts(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  std::string file = files::Gifts(c.dir);
  const std::string& url = c.gifts.webserviceUrl;
  // rfind with position 0 can only match at the start, which makes it a prefix test. An empty
  // address fails it.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    out.push_back(loaded.At(file, "/webserviceUrl",
                            "expected an http:// or https:// address, found " + Quoted(url)));
  }
  std::set<int32_t> seen;
  for (std::size_t i = 0; i < c.gifts.categories.size(); ++i) {
    const Norvane::RewardCategory& category = c.gifts.categories[i];
    std::string ptr = "/categories/" + std::to_string(i);
    if (!IsValueFormat(category.textFormat)) {
      out.push_back(loaded.At(
          file, ptr + "/textFormat",
          "expected a text whose only placeholder is {0}, found " + Quoted(category.textFormat)));
    }
    // insert gives false when the index is already there, so the later category is the one
    // reported.
    if (!seen.insert(category.categoryIndex).second) {
      out.push_back(loaded.At(file, ptr + "/categoryIndex",
                              "expected a new category index, found " +
                                  std::to_string(category.categoryIndex) +
                                  " again (the first one always wins)",
                              Diagnostic::Severity::Warning));
    }
  }
}

}  // namespace

void CheckTuning(const LoadedContent& loaded, Diagnostics& out) {
  // No check relies on another's result; the order here only sets the order of the findings.
  CheckWorkPlace(loaded, out);
  CheckApprentice(loaded, out);
  CheckMenu(loaded, out);
  CheckMarket(loaded, out);
  CheckGifts(loaded, out);
}

}  // namespace content
