/*
 * Looks up one object in one scene's layout and copies its texts, number and picture into the
 * settings of the advert it builds. If the layout or the object is absent, the advert is still
 * made, with the default settings.
 */
#include "app/HouseAdvertContent.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kLayout = "startup";
constexpr std::string_view kObject = "houseAdvert";

}  // namespace

std::unique_ptr<engine::HouseAdvert> MakeHouseAdvert(engine::World& world,
                                                     const content::Content& content) {
  engine::HouseAdvertSettings settings;
  if (const content::SceneLayout* layout = content.Scene(kLayout)) {
    if (const content::SceneObject* o = layout->Find(kObject)) {
      // A text that was not authored becomes an empty string, which replaces the setting's
      // default.
      const auto text = [o](std::string_view key) {
        const auto it = o->texts.find(key);
        return it == o->texts.end() ? std::string() : it->second;
      };
      settings.placement = text("placement");
      // Here the default survives: it is passed as the fallback for a missing number.
      settings.seconds = o->Number("seconds", static_cast<float>(settings.seconds));
      settings.picture = o->art;
      settings.title = text("title");
      settings.closeLabel = text("close");
      settings.countdownFormat = text("countdown");
      settings.buttonPicture = text("buttonArt");
      settings.platePicture = text("plateArt");
    }
  }
  return std::make_unique<engine::HouseAdvert>(world, std::move(settings));
}
