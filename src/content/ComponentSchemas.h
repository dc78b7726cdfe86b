#pragma once

#include <span>
#include <string_view>

namespace content {

// What a designer component's field holds in a scene file.
enum class FieldKind {
  Number,   // any number
  Integer,  // a whole number
  Flag,     // true or false
  Text,
  Object,   // the name of an object of the same scene file
  Objects,  // a list of such names
  Texts,    // a list of texts
  Art,      // a picture's resource name
  Clip,     // a sound's resource name
  Colour,
  Action,   // "Show", "Hide" or "Destroy"
  Records,  // a list of objects, each with the record's own fields
};

// What the object an Object or Objects field names must hold for the component to reach it.
enum class Holds {
  Anything,
  Button,         // a widget with "button": true
  Image,          // a widget with a picture or a colour
  WorldPicture,   // a world object (not a widget) with "art"
  DialogManager,  // a component of that type
  DialogTrigger,
  PointCar,
};

struct FieldSchema {
  std::string_view name;
  FieldKind kind;
  std::span<const FieldSchema> record = {};  // the fields of each record (Records only)
  Holds holds = Holds::Anything;             // Object and Objects only
};

struct ComponentSchema {
  std::string_view type;
  std::span<const FieldSchema> fields;
};

// Every component a scene file may attach, by type name.
std::span<const ComponentSchema> ComponentSchemas();
const ComponentSchema* FindComponentSchema(std::string_view type);

}  // namespace content
