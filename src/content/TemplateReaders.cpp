/*
 * Reads the three kinds of template file through one shared loop, ReadById. Each public reader
 * supplies the wording for messages and a lambda that asks for the fields of its type, while
 * ReadById handles the root, the ids and the storing.
 */
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {
namespace {

// A file of templates: {"id": {fields}, ...}.
template <typename T, typename ReadFields>
void ReadById(ReadContext& ctx, const JsonValue& root, std::string_view what, ById<T>& out,
              ReadFields readFields) {
  // A root of another kind yields one finding and leaves out as it was.
  if (root.kind != JsonValue::Kind::Object) {
    ctx.Expected(root, "/", "an object of " + std::string(what) + "s by id");
    return;
  }
  for (const JsonMember& member : root.members) {
    T asset;
    asset.id = member.key;
    ObjectReader r(ctx, member.value, ChildPointer("/", member.key), "a " + std::string(what));
    readFields(r, asset);
    r.Finish();
    // Stored even when some fields were refused, so a lookup by this id still finds an entry.
    // emplace does not replace, so an id already in the map keeps its first template.
    out.emplace(member.key, std::move(asset));
  }
}

}  // namespace

void ReadCharacterTemplates(ReadContext& ctx, const JsonValue& root, ById<CharacterTemplate>& out) {
  ReadById(ctx, root, "character template", out, [](ObjectReader& r, CharacterTemplate& c) {
    r.Need("art", ResourceName{c.art});
    r.Need("speed", c.speed);
    r.Need("runSpeed", c.runSpeed);
    r.Need("betweenSpawnSpeed", c.betweenSpawnSpeed);
  });
}

void ReadPasserByTemplates(ReadContext& ctx, const JsonValue& root, ById<PasserByTemplate>& out) {
  ReadById(ctx, root, "passer-by template", out, [](ObjectReader& r, PasserByTemplate& p) {
    r.Need("art", ResourceName{p.art});
    r.Need("spawnPoint", p.spawnPoint);
    r.Need("endPoint", p.endPoint);
    r.Get("speed", p.speed);
    r.Get("defaultRotationY", p.defaultRotationY);
    r.Get("lateralDistance", p.lateralDistance);
    r.Get("lateralMoveDuration", p.lateralMoveDuration);
  });
}

void ReadPropTemplates(ReadContext& ctx, const JsonValue& root, ById<PropTemplate>& out) {
  ReadById(ctx, root, "prop template", out, [](ObjectReader& r, PropTemplate& p) {
    r.Need("art", ResourceName{p.art});
    r.Get("scale", p.scale);
  });
}

}  // namespace content
