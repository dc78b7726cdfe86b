/*
 * Fills the apprentice's offers from one JSON object, asking for the five groups with Get and for
 * thresholds with Need.
 */
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {

void ReadApprentice(ReadContext& ctx, const JsonValue& root, ShagerdOffers& out) {
  ObjectReader r(ctx, root, "/", "the apprentice's offers object");
  r.Get("group1", out.group1);
  r.Get("group2", out.group2);
  r.Get("group3", out.group3);
  r.Get("group4", out.group4);
  r.Get("group5", out.group5);
  r.Need("thresholds", out.thresholds);
  r.Finish();
}

}  // namespace content
