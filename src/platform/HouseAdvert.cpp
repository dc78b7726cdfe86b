/*
 * Serves a rewarded advert built from the game's own interface objects. Request puts a new id in
 * the loaded set, and Show takes it out and raises the overlay. Finish takes the overlay down,
 * reached either from the close button or from the countdown component when time runs out.
 * Outcomes go to the caller's callbacks through Post, and `overlay_` being set is what marks an
 * advert as showing.
 */
#include "platform/HouseAdvert.h"

#include "platform/Button.h"
#include "platform/HouseAdvertOverlay.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/World.h"

namespace engine {
namespace {

GameObject& Element(World& world, const char* name, Transform* parent, Vector2 size, Vector2 at) {
  GameObject& go = world.CreateObject(name, parent);
  RectTransform& rect = go.AddComponent<RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return go;
}

RtlText& Label(GameObject& go, const std::string& text, float size) {
  RtlText& label = go.AddComponent<RtlText>();
  label.SetText(text);
  label.fontSize = size;
  label.alignment = TextAlignment::Center;
  return label;
}

}  // namespace

HouseAdvert::HouseAdvert(World& world, HouseAdvertSettings settings)
    : world_(world), settings_(std::move(settings)) {}

void HouseAdvert::Request(const std::string& placement,
                          std::function<void(const std::string&)> onLoaded,
                          std::function<void(const std::string&)> onFailed) {
  // An empty placement is refused even when the settings leave theirs empty, which would otherwise
  // match.
  if (placement.empty() || placement != settings_.placement) {
    if (onFailed)
      Post([onFailed, placement] { onFailed("unknown placement \"" + placement + "\""); });
    return;
  }
  const std::string id = "house-" + std::to_string(++issued_);
  // The id is stored before onLoaded is posted, so the callback can pass it straight to Show.
  loaded_.insert(id);
  if (onLoaded) Post([onLoaded, id] { onLoaded(id); });
}

void HouseAdvert::Show(const std::string& advertId, AdvertCallbacks callbacks) {
  // The order of the tests matters: while an overlay is up the erase is not reached, so the
  // refused advert stays loaded for a later Show. The erase gives 0 for an id that is unknown or
  // already shown, and otherwise uses the id up.
  const char* refusal = overlay_                   ? "another advert is showing"
                        : !loaded_.erase(advertId) ? "no such advert loaded"
                                                   : nullptr;
  if (refusal) {
    if (callbacks.onShowFailed)
      Post([failed = callbacks.onShowFailed, refusal] { failed(refusal); });
    return;
  }
  // The callbacks are stored before the overlay is built, because its button handlers read them
  // from here.
  callbacks_ = std::move(callbacks);
  BuildOverlay();
  if (callbacks_.onImpression) Post(callbacks_.onImpression);
}

// Created last, the overlay is drawn over the whole interface; the screen-wide button takes
// every press, so no control beneath it is pressed meanwhile.
void HouseAdvert::BuildOverlay() {
  GameObject& root = Element(world_, "houseAdvert", nullptr, {1920, 1080}, {960, 540});
  world_.DontDestroyOnLoad(root);
  root.AddComponent<Image>().color = {0.07f, 0.09f, 0.17f, 1};
  root.AddComponent<Button>().onClick.Subscribe([this] { Click(); });
  Transform* parent = &root.transform();
  Element(world_, "picture", parent, {960, 640}, {0, -20}).AddComponent<Image>().sprite =
      settings_.picture;
  Label(Element(world_, "title", parent, {1500, 110}, {0, 410}), settings_.title, 56);
  GameObject& timer = Element(world_, "countdown", parent, {150, 110}, {-840, 460});
  Image& plate = timer.AddComponent<Image>();
  plate.sprite = settings_.platePicture;
  // A box with a picture keeps the image's default white colour; only the plain box needs one of
  // its own.
  if (plate.sprite.empty()) plate.color = {1, 1, 1, 0.15f};
  GameObject& close = Element(world_, "close", parent, {220, 110}, {810, 460});
  Image& face = close.AddComponent<Image>();
  face.sprite = settings_.buttonPicture;
  if (face.sprite.empty()) face.color = {0.85f, 0.6f, 0.2f, 1};
  Label(close, settings_.closeLabel, 40);
  close.AddComponent<Button>().onClick.Subscribe([this] { Finish(false); });
  HouseAdvertOverlay& overlay = root.AddComponent<HouseAdvertOverlay>();
  // The owner and the countdown label must be set before ShowSecondsLeft, which reads the format
  // from the one and writes to the other. The first text is set here, so the label is not blank
  // until the first Update.
  overlay.owner = this;
  overlay.countdown = &Label(timer, "", 56);
  overlay.shownAt = world_.unscaledTime();
  overlay.ShowSecondsLeft(settings_.seconds);
  overlay_ = &root;
}

void HouseAdvert::Click() {
  if (callbacks_.onClick) Post(callbacks_.onClick);
}

void HouseAdvert::Finish(bool watched) {
  // Only the first call counts: if the close button and the end of the countdown both get here,
  // the second finds no overlay and reports nothing.
  if (!overlay_) return;
  world_.Destroy(*overlay_);
  overlay_ = Ref<GameObject>();
  // The reward is posted before the close.
  if (watched && callbacks_.onReward) Post(callbacks_.onReward);
  const AdvertCompletion completion =
      watched ? AdvertCompletion::Completed : AdvertCompletion::Skipped;
  // The lambda holds its own copy of the callback, so clearing `callbacks_` below does not affect
  // it.
  if (callbacks_.onClose) Post([close = callbacks_.onClose, completion] { close(completion); });
  callbacks_ = {};
}

}  // namespace engine
