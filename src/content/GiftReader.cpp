/*
 * Turns the gift settings JSON into the settings structure, reading the outer object first and the
 * entries of its category list through the static Read.
 */
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {

// Static, not in an unnamed namespace: the list reader finds these by argument lookup.

static bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                 Norvane::RewardCategory& category) {
  // JsonValue brings this namespace into that lookup; RewardCategory alone would not, as it
  // belongs to Norvane.
  ObjectReader r(ctx, v, ptr, "a gift category");
  r.Need("categoryIndex", category.categoryIndex);
  r.Need("icon", ResourceName{category.icon});
  r.Need("textFormat", category.textFormat);
  r.Finish();
  return r.ok();
}

void ReadGifts(ReadContext& ctx, const JsonValue& root, Norvane::GiftSettings& out) {
  ObjectReader r(ctx, root, "/", "the gift settings object");
  r.Need("webserviceUrl", out.webserviceUrl);
  r.Need("categories", out.categories);
  r.Need("noInternetErrorMessage", out.noInternetErrorMessage);
  r.Need("serverNotAvailableErrorMessage", out.serverNotAvailableErrorMessage);
  r.Need("generalErrorMessage", out.generalErrorMessage);
  r.Finish();
}

}  // namespace content
