/*
 * Loads the fast-food menu from JSON in three nested steps: the root's list of categories, the
 * categories' own lists of items, then the items' fields.
 */
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {

// Static, not in an unnamed namespace: the list reader finds these by argument lookup.

static bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                 FastFood::Item& item) {
  ObjectReader r(ctx, v, ptr, "a menu item");
  r.Need("Name", item.Name);
  r.Need("FarsiName", item.FarsiName);
  r.Need("Icon", ResourceName{item.Icon});
  // Color is the one field fetched with Get instead of Need, so an item may leave it out; naming
  // it here still keeps Finish from calling it unknown.
  r.Get("Color", item.Color);
  r.Need("Price", item.Price);
  r.Finish();
  return r.ok();
}

static bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                 FastFood::Category& category) {
  ObjectReader r(ctx, v, ptr, "a menu category");
  r.Need("m_type", category.m_type);
  r.Need("m_items", category.m_items);
  r.Need("FarsiName", category.FarsiName);
  r.Need("m_icon", ResourceName{category.m_icon});
  r.Finish();
  return r.ok();
}

void ReadMenu(ReadContext& ctx, const JsonValue& root, std::vector<FastFood::Category>& out) {
  ObjectReader r(ctx, root, "/", "an object {\"categories\": [...]}");
  r.Need("categories", out);
  r.Finish();
}

}  // namespace content
