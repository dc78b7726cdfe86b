/*
 * Feeds scene objects with different component lists through the content loader and compares what
 * comes out. Valid lists must load without a finding and keep their fields, while faulty ones must
 * give one diagnostic with its exact text and position. SceneWith builds the scene text, Findings
 * writes it into a fresh content directory and loads it, and the table at the end supplies the
 * faulty lists. Only the loader runs here, so findings of the later story checks do not appear.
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

// Uses its own TempContent, so one call's scene file does not reach the next.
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
  // Must stop the test on a finding, because the lines below dereference the loaded content and
  // the scene without a check.
  ASSERT_TRUE(content.Lines(loaded.diagnostics).empty());
  const SceneLayout& scene = *loaded.content->Scene("shop");
  const SceneObject& item = *scene.Find("item");
  ASSERT_EQ(item.components.size(), 2u);
  EXPECT_EQ(item.components[0].type, "ValueAssigner");
  // The 120 differs from the 0 passed in, so a field read as 0 would fail here.
  EXPECT_EQ(item.components[0].Number("value", 0), 120);
  EXPECT_EQ(item.components[0].Text("buyButton"), "buy");
  EXPECT_EQ(item.components[0].Text("action"), "Hide");
  // A field holding a list of objects lands in `records` under its name, and its entries are read
  // with the same Text call as a component. A missing name makes at() throw, which fails the test.
  const auto& actions = item.components[1].records.at("objectActions");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].Text("actionType"), "Destroy");
  const SceneObject& buy = *scene.Find("buy");
  ASSERT_TRUE(buy.widget);
  EXPECT_TRUE(buy.widget->button);
  EXPECT_EQ(buy.widget->size.x, 300);
}

// References of the right kind, and the water's starting offset, read without a finding.
TEST(SceneComponents, ReferencesOfTheRightKindAreRead) {
  // "item" names itself in pointCars and qualifies because the PointCar stands in its own
  // component list.
  EXPECT_EQ(Findings("[{\"type\": \"WaterMove\", \"mesh\": \"lamp\", \"move_x\": 0.1, "
                     "\"moveDirection_x\": 0.5, \"moveDirection_y\": -0.25},"
                     "{\"type\": \"PointCar\"},"
                     "{\"type\": \"ButtonVisibilityController\", \"pointCars\": [\"item\"], "
                     "\"buttonFix\": \"buy\"},"
                     "{\"type\": \"ExitStore\", \"exitButton\": \"buy\"}]"),
            std::vector<std::string>{});
}

// One table row. The name becomes part of the test name, so it must be unique and hold only
// letters, digits and underscores.
struct BadComponent {
  const char* name;
  const char* components;
  const char* expected;
};

class SceneComponentErrors : public ::testing::TestWithParam<BadComponent> {};

// Compares the whole list, so a second finding caused by the same mistake fails the row too.
TEST_P(SceneComponentErrors, GiveOneClearLine) {
  EXPECT_EQ(Findings(GetParam().components), std::vector<std::string>{GetParam().expected});
}

// Columns follow from the start at 26: in the first row `[{"type": ` takes ten characters, so
// "Teleporter" is reported at 36. A misspelt field is reported at its key, the other faults at the
// value.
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
                     "\"Show\", \"Hide\", \"Destroy\", found \"Paint\""},
        // A reference to an object that lacks what the component reaches for would be null.
        BadComponent{"BuyButtonWithoutAButton",
                     "[{\"type\": \"ValueAssigner\", \"buyButton\": \"lamp\"}]",
                     "scenes/shop.json:4:66: /objects/item/components/0/buyButton: expected an "
                     "object with a button (a widget with \"button\": true), found \"lamp\" "
                     "without one"},
        BadComponent{"ExitButtonWithoutAButton",
                     "[{\"type\": \"ExitStore\", \"exitButton\": \"item\"}]",
                     "scenes/shop.json:4:63: /objects/item/components/0/exitButton: expected an "
                     "object with a button (a widget with \"button\": true), found \"item\" "
                     "without one"},
        BadComponent{"PointCarsThatAreNone",
                     "[{\"type\": \"ButtonVisibilityController\", \"pointCars\": [\"lamp\"]}]",
                     "scenes/shop.json:4:80: /objects/item/components/0/pointCars/0: expected an "
                     "object with a PointCar component, found \"lamp\" without one"},
        BadComponent{"DialogTriggerThatIsNone",
                     "[{\"type\": \"InteractionTrigger\", \"dialogTrigger\": \"buy\"}]",
                     "scenes/shop.json:4:75: /objects/item/components/0/dialogTrigger: expected "
                     "an object with a DialogTrigger component, found \"buy\" without one"},
        BadComponent{"WaterOnAWidget", "[{\"type\": \"WaterMove\", \"mesh\": \"buy\"}]",
                     "scenes/shop.json:4:57: /objects/item/components/0/mesh: expected an object "
                     "with \"art\", as a world object (not a widget), found \"buy\" without "
                     "one"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
