/*
 * Writes a small scene, scenes/shop.json, into a temporary copy of the fixture content and loads
 * it, to see how the components of a scene object are read and how faulty ones are reported.
 * SceneWith wraps a component list in a fixed scene, so a test supplies just the part it is about.
 * The first test inspects the loaded fields, while the table of faults goes through Findings and
 * compares the complete diagnostics.
 */
#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "content/ContentLoader.h"

namespace content {
namespace {

using testing::TempContent;

// A scene file with a button, a lamp and one object carrying `components` (from line 4).
std::string SceneWith(const std::string& components) {
  return "{\"objects\": {\n"
         "  \"buy\": {\"widget\": {\"size\": [300, 100], \"text\": \"خرید\", \"button\": true}},\n"
         "  \"lamp\": {\"art\": \"props/note\"},\n"
         "  \"item\": {\"components\": " +
         components + "}\n}}\n";
}

// Returns the loader's diagnostics as printed lines; the list is empty when the components load
// without a finding. The scene is written before loading, since LoadContent reads from the
// directory.
std::vector<std::string> Findings(const std::string& components) {
  TempContent content;
  content.Write("scenes/shop.json", SceneWith(components));
  const LoadedContent loaded = LoadContent(content.dir());
  return content.Lines(loaded.diagnostics);
}

TEST(SceneComponents, ReadWithTheirFieldsRecordsAndWidgets) {
  TempContent content;
  content.Write("scenes/shop.json",
                SceneWith("[{\"type\": \"ValueAssigner\", \"value\": 120, \"buyButton\": "
                          "\"buy\", \"targetObject\": \"lamp\", \"action\": \"Hide\"},"
                          "{\"type\": \"ObjectController\", \"objectActions\": "
                          "[{\"targetObject\": \"lamp\", \"actionType\": \"Destroy\"}]}]"));
  const LoadedContent loaded = LoadContent(content.dir());
  // Stops here on a diagnostic, because the lines below dereference the scene and its objects
  // without a check.
  ASSERT_TRUE(content.Lines(loaded.diagnostics).empty());
  const SceneLayout& scene = *loaded.content->Scene("shop");
  const SceneObject& item = *scene.Find("item");
  ASSERT_EQ(item.components.size(), 2u);
  EXPECT_EQ(item.components[0].type, "ValueAssigner");
  EXPECT_EQ(item.components[0].Number("value", 0), 120);
  // References to scene objects stay names in a component; both "buy" and "lamp" exist in the
  // scene SceneWith builds.
  EXPECT_EQ(item.components[0].Text("buyButton"), "buy");
  EXPECT_EQ(item.components[0].Text("action"), "Hide");
  // A list of nested objects lands in records under its field name, and each entry is read with
  // the same accessors as a component.
  const auto& actions = item.components[1].records.at("objectActions");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].Text("actionType"), "Destroy");
  const SceneObject& buy = *scene.Find("buy");
  ASSERT_TRUE(buy.widget);
  EXPECT_TRUE(buy.widget->button);
  EXPECT_EQ(buy.widget->size.x, 300);
}

struct BadComponent {
  // Becomes the test's name suffix, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* name;
  const char* components;
  const char* expected;
};

class SceneComponentErrors : public ::testing::TestWithParam<BadComponent> {};

// Comparing whole vectors also fails on a second finding, so one mistake must not set off
// follow-up messages.
TEST_P(SceneComponentErrors, GiveOneClearLine) {
  EXPECT_EQ(Findings(GetParam().components), std::vector<std::string>{GetParam().expected});
}

// Positions point at the offending token. For Teleporter, the bracket is at column 26 and the
// value's opening quote ten characters later, at 36. A misspelt field is reported at its key,
// column 50, a bad value at the value.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneComponentErrors,
    ::testing::Values(
        BadComponent{"UnknownType", "[{\"type\": \"Teleporter\"}]",
                     "scenes/shop.json:4:36: /objects/item/components/0/type: expected a known "
                     "component type, found \"Teleporter\""},
        BadComponent{"MisspeltField", "[{\"type\": \"ShowObject\", \"targetObject\": [\"lamp\"]}]",
                     "scenes/shop.json:4:50: /objects/item/components/0/targetObject: expected a "
                     "known field, found \"targetObject\" (did you mean \"targetObjects\"?)"},
        BadComponent{"NoSuchObject",
                     "[{\"type\": \"DestroyOnClick\", \"objectToDestroy\": \"sun\"}]",
                     "scenes/shop.json:4:73: /objects/item/components/0/objectToDestroy: expected "
                     "the name of an object of this scene, found \"sun\""},
        BadComponent{"UnknownAction", "[{\"type\": \"ValueAssigner\", \"action\": \"Paint\"}]",
                     "scenes/shop.json:4:63: /objects/item/components/0/action: expected one of "
                     "\"Show\", \"Hide\", \"Destroy\", found \"Paint\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
