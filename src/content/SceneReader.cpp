/*
 * Turns the JSON of a scene file into a SceneLayout. ReadScene checks the root, gathers the object
 * names, then has ReadObject fill one SceneObject per member. ReadObject passes a single
 * ObjectReader to its helpers, so they all ask for fields of the same JSON object. Mistakes are
 * reported through the shared ReadContext, and reading mostly goes on after one, so a single pass
 * can report several.
 */
#include "content/ComponentReader.h"
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {

// Static, not in an unnamed namespace: the map readers find these by argument lookup.

static bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                 TriggerShape& shape) {
  ObjectReader r(ctx, v, ptr, "a trigger {\"box\": [x, y, z]} or {\"sphere\": radius}");
  const JsonValue* box = r.Optional("box");
  const JsonValue* sphere = r.Optional("sphere");
  r.Finish();
  if (!r.ok()) return false;
  // The two tests agree when both fields are present or both are missing: {} gives false == false
  // and is refused just like a trigger with both.
  if ((box != nullptr) == (sphere != nullptr)) {
    ctx.Expected(v, ptr, "exactly one of \"box\" and \"sphere\"");
    return false;
  }
  // A shape of no size, or turned inside out, touches nothing.
  if (box) {
    // The kind is set before the size is read, so a refused box can leave the new kind beside the
    // old size. Callers must go by the returned false.
    shape.kind = TriggerShape::Kind::Box;
    engine::Vector3 size;
    if (!Read(ctx, *box, r.Pointer("box"), size)) return false;
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) {
      ctx.Expected(*box, r.Pointer("box"), "a box of sizes above 0");
      return false;
    }
    shape.size = size;
    return true;
  }
  shape.kind = TriggerShape::Kind::Sphere;
  float radius = 0;
  if (!Read(ctx, *sphere, r.Pointer("sphere"), radius)) return false;
  if (!(radius > 0)) {
    ctx.Expected(*sphere, r.Pointer("sphere"), "a radius above 0");
    return false;
  }
  shape.radius = radius;
  return true;
}

// {"name": value, ...} into a map, in any of the value types above.
template <typename T>
static bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                 std::map<std::string, T, std::less<>>& out) {
  if (v.kind != JsonValue::Kind::Object) {
    ctx.Expected(v, ptr, "an object of named values");
    return false;
  }
  bool ok = true;
  for (const JsonMember& member : v.members) {
    // Read stands before ok so that a bad entry does not stop the later ones from being read.
    // out[member.key] makes the entry first, so a refused value still leaves its name in the map.
    ok = Read(ctx, member.value, ChildPointer(ptr, member.key), out[member.key]) && ok;
  }
  return ok;
}

// {"name": ["clip", ...], ...}: each entry a resource name.
static void ReadClips(ObjectReader& r, SceneObject& object) {
  const JsonValue* clips = r.Optional("clips");
  if (!clips) return;
  const std::string ptr = r.Pointer("clips");
  if (clips->kind != JsonValue::Kind::Object) {
    r.ctx().Expected(*clips, ptr, "an object of named lists of clips");
    return;
  }
  for (const JsonMember& member : clips->members) {
    const std::string listPtr = ChildPointer(ptr, member.key);
    if (member.value.kind != JsonValue::Kind::Array) {
      r.ctx().Expected(member.value, listPtr, "a list");
      // A faulty list is skipped on its own; the other lists are still read.
      continue;
    }
    std::vector<std::string>& names = object.clips[member.key];
    // Sized before the loop because each ResourceName writes straight into its string. A refused
    // name leaves its slot empty, so the other clips keep their positions.
    names.resize(member.value.items.size());
    for (std::size_t i = 0; i < names.size(); ++i)
      Read(r.ctx(), member.value.items[i], ChildPointer(listPtr, i), ResourceName{names[i]});
  }
}

static void ReadRotation(ObjectReader& r, SceneObject& object) {
  const JsonValue* quaternion = r.Optional("rotation");
  const JsonValue* euler = r.Optional("euler");
  // With both fields written neither is applied, and object.rotation keeps the value it had.
  if (quaternion && euler) {
    r.ctx().Expected(*euler, r.Pointer("euler"), "either \"rotation\" or \"euler\", not both");
    return;
  }
  engine::Vector3 degrees;
  if (quaternion) {
    Read(r.ctx(), *quaternion, r.Pointer("rotation"), object.rotation);
  } else if (euler && Read(r.ctx(), *euler, r.Pointer("euler"), degrees)) {
    object.rotation = engine::Quaternion::Euler(degrees);
  }
}

static void ReadObject(ReadContext& ctx, const JsonMember& member, const std::string& ptr,
                       const ObjectNames& names, SceneObject& object) {
  object.name = member.key;
  ObjectReader r(ctx, member.value, ptr, "a scene object");
  r.Get("tag", object.tag);
  r.Get("active", object.active);
  r.Get("position", object.position);
  ReadRotation(r, object);
  r.Get("scale", object.scale);
  // ResourceName refers to the string it wraps, so the value is checked as a resource name and
  // then lands in object.art.
  r.Get("art", ResourceName{object.art});
  r.Get("clip", ResourceName{object.clip});
  r.Get("trigger", object.trigger);
  r.Get("blocker", object.blocker);
  r.Get("body", object.body);
  r.Get("numbers", object.numbers);
  r.Get("texts", object.texts);
  r.Get("vectors", object.vectors);
  r.Get("points", object.points);
  r.Get("dialogues", object.dialogues);
  // The widget is created before its fields are read, so an object whose widget has mistakes still
  // has a widget.
  if (const JsonValue* widget = r.Optional("widget"))
    ReadWidget(ctx, *widget, r.Pointer("widget"), object.widget.emplace());
  if (const JsonValue* components = r.Optional("components"))
    ReadComponents(ctx, *components, r.Pointer("components"), names, object.components);
  ReadClips(r, object);
  r.Finish();
}

void ReadScene(ReadContext& ctx, const JsonValue& root, SceneLayout& out) {
  ObjectReader r(ctx, root, "/", "an object {\"objects\": {...}}");
  const JsonValue* objects = r.Required("objects");
  r.Finish();
  if (!objects) return;
  std::string ptr = r.Pointer("objects");
  if (objects->kind != JsonValue::Kind::Object) {
    ctx.Expected(*objects, ptr, "an object of scene objects by name");
    return;
  }
  // Names are gathered in a pass of their own, so the first object's components are read with the
  // last object's name already known. The map points into the JSON tree, which must stay unchanged
  // while it is used.
  ObjectNames names;
  for (const JsonMember& member : objects->members) names.emplace(member.key, &member.value);
  // Sized once, so slot i belongs to member i and no reference handed to ReadObject moves. An
  // object with mistakes keeps its slot.
  out.objects.resize(objects->members.size());
  for (std::size_t i = 0; i < objects->members.size(); ++i) {
    const JsonMember& member = objects->members[i];
    ReadObject(ctx, member, ChildPointer(ptr, member.key), names, out.objects[i]);
  }
}

}  // namespace content
