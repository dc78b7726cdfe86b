/*
 * Turns the JSON component list of a scene object into ComponentEntry values, guided by the schema
 * that each component's "type" selects. ReadComponents sizes the list, ReadComponent finds the
 * schema, and ReadFields takes the schema's fields one by one, coming back through ReadRecords for
 * lists of records. Object fields are checked against the scene's name map, so that map must be
 * filled before reading begins. Mistakes are reported to the context with their JSON pointer and
 * reading goes on, so one pass can report several.
 */
#include "content/ComponentReader.h"

#include "content/ComponentSchemas.h"
#include "content/ObjectReader.h"

namespace content {
namespace {

// Holds references only, so it must not outlive the ReadComponents call that makes it.
struct Fields {
  ReadContext& ctx;
  const ObjectNames& names;
};

// A missing member arrives as null and counts as false, as does any value that is not a real JSON
// boolean, such as the string "true".
bool IsTrue(const JsonValue* v) {
  return v && v->kind == JsonValue::Kind::Bool && v->boolean;
}

// Looks at the raw JSON rather than at entries already read, so a field may name an object that
// comes later in the scene.
bool HasComponent(const JsonValue& object, std::string_view type) {
  const JsonValue* components = object.Member("components");
  if (!components) return false;
  for (const JsonValue& c : components->items)
    if (const JsonValue* t = c.Member("type");
        t && t->kind == JsonValue::Kind::String && t->text == type)
      return true;
  return false;
}

// Whether the object as written will hold what the field's component reaches for; a wrong one
// is a null reference at run time.
bool ObjectHolds(const JsonValue& object, Holds holds) {
  const JsonValue* widget = object.Member("widget");
  switch (holds) {
    case Holds::Anything:
      return true;
    case Holds::Button:
      return widget && IsTrue(widget->Member("button"));
    case Holds::Image: {
      // A colour counts as an image only with four parts and an alpha above zero: [1, 1, 1, 0]
      // does not, [0, 0, 0, 0.5] does. The alpha may sit in either numeric member of the JSON
      // value, so both are tested. With "art" present the colour does not matter.
      const JsonValue* colour = widget ? widget->Member("color") : nullptr;
      const bool tinted = colour && colour->items.size() == 4 && colour->items[3].IsNumber() &&
                          (colour->items[3].number > 0 || colour->items[3].integer > 0);
      return widget && (object.Member("art") || tinted);
    }
    case Holds::WorldPicture:
      return !widget && object.Member("art");
    case Holds::DialogManager:
      return HasComponent(object, "DialogManager");
    case Holds::DialogTrigger:
      return HasComponent(object, "DialogTrigger");
    case Holds::PointCar:
      return HasComponent(object, "PointCar");
  }
  return false;
}

std::string_view HoldsName(Holds holds) {
  switch (holds) {
    case Holds::Button:
      return "a button (a widget with \"button\": true)";
    case Holds::Image:
      return "an image (a widget with \"art\" or a colour)";
    case Holds::WorldPicture:
      return "\"art\", as a world object (not a widget)";
    case Holds::DialogManager:
      return "a DialogManager component";
    case Holds::DialogTrigger:
      return "a DialogTrigger component";
    case Holds::PointCar:
      return "a PointCar component";
    case Holds::Anything:
      break;
  }
  return "anything";
}

bool ReadName(const Fields& f, const JsonValue& v, const std::string& ptr, Holds holds,
              std::string& out) {
  // A value that is not a string is treated like an unknown name, so both get the same message and
  // `v.text` is used only for strings.
  const auto named = v.kind == JsonValue::Kind::String ? f.names.find(v.text) : f.names.end();
  if (named == f.names.end()) {
    f.ctx.Expected(v, ptr, "the name of an object of this scene");
    return false;
  }
  if (!ObjectHolds(*named->second, holds)) {
    f.ctx.Error(v, ptr,
                "expected an object with " + std::string(HoldsName(holds)) + ", found \"" + v.text +
                    "\" without one");
    return false;
  }
  out = v.text;
  return true;
}

bool ReadAction(ReadContext& ctx, const JsonValue& v, const std::string& ptr, std::string& out) {
  if (v.kind == JsonValue::Kind::String &&
      (v.text == "Show" || v.text == "Hide" || v.text == "Destroy")) {
    out = v.text;
    return true;
  }
  ctx.Expected(v, ptr, "one of \"Show\", \"Hide\", \"Destroy\"");
  return false;
}

bool ReadNames(const Fields& f, const JsonValue& v, const std::string& ptr, Holds holds,
               std::vector<std::string>& out) {
  if (v.kind != JsonValue::Kind::Array) {
    f.ctx.Expected(v, ptr, "a list of names of objects of this scene");
    return false;
  }
  bool ok = true;
  out.assign(v.items.size(), {});
  // ReadName stands before `&& ok` so that it runs for every item even after a failure. A name
  // that fails leaves an empty string in its place, which keeps the positions in step with the
  // written list.
  for (size_t i = 0; i < v.items.size(); ++i)
    ok = ReadName(f, v.items[i], ChildPointer(ptr, i), holds, out[i]) && ok;
  return ok;
}

// Declared ahead because ReadFields and ReadRecords call each other through ReadField.
void ReadFields(const Fields& f, ObjectReader& r, std::span<const FieldSchema> schema,
                FieldSet& out, std::map<std::string, std::vector<FieldSet>, std::less<>>* records);

bool ReadRecords(const Fields& f, const JsonValue& v, const std::string& ptr,
                 std::span<const FieldSchema> schema, std::vector<FieldSet>& out) {
  if (v.kind != JsonValue::Kind::Array) {
    f.ctx.Expected(v, ptr, "a list of records");
    return false;
  }
  out.assign(v.items.size(), {});
  for (size_t i = 0; i < v.items.size(); ++i) {
    ObjectReader r(f.ctx, v.items[i], ChildPointer(ptr, i), "a record");
    // Null because a FieldSet has no place for record lists of its own; this ends the nesting at
    // one level.
    ReadFields(f, r, schema, out[i], nullptr);
    r.Finish();
  }
  return true;
}

void ReadField(const Fields& f, ObjectReader& r, const FieldSchema& field, FieldSet& out,
               std::map<std::string, std::vector<FieldSet>, std::less<>>* records) {
  const JsonValue* v = r.Optional(field.name);
  // An absent field leaves no key behind, so a later lookup can tell it from a written 0 or an
  // empty text.
  if (!v) return;
  const std::string key(field.name), ptr = r.Pointer(field.name);
  ReadContext& ctx = f.ctx;
  switch (field.kind) {
    case FieldKind::Number:
      // Indexing the map creates the key before the value is read, so the key exists even when the
      // read fails. Integers and flags go through a local instead and are stored only on success.
      Read(ctx, *v, ptr, out.numbers[key]);
      return;
    case FieldKind::Integer: {
      int32_t n = 0;
      // Whole numbers share the float map, which holds them exactly up to 16777216; 16777217 would
      // be stored as 16777216.
      if (Read(ctx, *v, ptr, n)) out.numbers[key] = static_cast<float>(n);
      return;
    }
    case FieldKind::Flag: {
      bool b = false;
      if (Read(ctx, *v, ptr, b)) out.numbers[key] = b ? 1.0f : 0.0f;
      return;
    }
    case FieldKind::Text:
      Read(ctx, *v, ptr, out.texts[key]);
      return;
    case FieldKind::Object:
      ReadName(f, *v, ptr, field.holds, out.texts[key]);
      return;
    case FieldKind::Objects:
      ReadNames(f, *v, ptr, field.holds, out.lists[key]);
      return;
    case FieldKind::Texts:
      Read(ctx, *v, ptr, out.lists[key]);
      return;
    case FieldKind::Art:
    case FieldKind::Clip:
      Read(ctx, *v, ptr, ResourceName{out.texts[key]});
      return;
    case FieldKind::Colour:
      Read(ctx, *v, ptr, out.colours[key]);
      return;
    case FieldKind::Action:
      ReadAction(ctx, *v, ptr, out.texts[key]);
      return;
    case FieldKind::Records:
      // Records are kept apart from the plain fields, in the component's own map, under the same
      // kind of key.
      if (records) ReadRecords(f, *v, ptr, field.record, (*records)[key]);
      return;
  }
}

void ReadFields(const Fields& f, ObjectReader& r, std::span<const FieldSchema> schema,
                FieldSet& out, std::map<std::string, std::vector<FieldSet>, std::less<>>* records) {
  for (const FieldSchema& field : schema) ReadField(f, r, field, out, records);
}

void ReadComponent(const Fields& f, const JsonValue& v, const std::string& ptr,
                   ComponentEntry& out) {
  ObjectReader r(f.ctx, v, ptr, "a component {\"type\": ..., fields}");
  if (!r.ok()) return;
  const JsonValue* type = r.Required("type");
  const ComponentSchema* schema =
      type && type->kind == JsonValue::Kind::String ? FindComponentSchema(type->text) : nullptr;
  if (type && !schema) f.ctx.Expected(*type, r.Pointer("type"), "a known component type");
  // Without a schema the fields cannot be interpreted, so the entry stays in the list with an
  // empty type.
  if (!schema) return;
  out.type = type->text;
  ReadFields(f, r, schema->fields, out, &out.records);
  r.Finish();
}

}  // namespace

bool ReadComponents(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                    const ObjectNames& names, std::vector<ComponentEntry>& out) {
  if (v.kind != JsonValue::Kind::Array) {
    ctx.Expected(v, ptr, "a list of components");
    return false;
  }
  // Sized up front so that entry i always belongs to component i. The true returned below means
  // only that the value was a list; mistakes inside the components are known to the context alone.
  out.assign(v.items.size(), {});
  const Fields f{ctx, names};
  for (size_t i = 0; i < v.items.size(); ++i)
    ReadComponent(f, v.items[i], ChildPointer(ptr, i), out[i]);
  return true;
}

bool ReadWidget(ReadContext& ctx, const JsonValue& v, const std::string& ptr, WidgetEntry& out) {
  ObjectReader r(ctx, v, ptr, "a widget {\"size\": [w, h], ...}");
  std::vector<float> size;
  // With no size, or an empty list, the default of 200 by 100 stays. Two numbers replace it, and
  // any other count is reported. A non-empty list also means the member was present, so the
  // dereference below has a value to point at.
  if (r.Get("size", size) && !size.empty()) {
    if (size.size() == 2)
      out.size = {size[0], size[1]};
    else
      ctx.Expected(*r.Optional("size"), r.Pointer("size"), "a size [width, height]");
  }
  r.Get("color", out.color);
  r.Get("text", out.text);
  r.Get("button", out.button);
  r.Finish();
  return r.ok();
}

}  // namespace content
