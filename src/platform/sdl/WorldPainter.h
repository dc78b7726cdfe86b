#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Camera.h"
#include "platform/Math.h"
#include "platform/Rect.h"
#include "platform/sdl/GroundCache.h"
#include "platform/sdl/PaintList.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TrianglePainter.h"

namespace engine {
class BoxCollider;
class Renderer;
class World;
}  // namespace engine

namespace engine::sdl {

class ArtLibrary;
class DrawnFrame;

// The 2.5D view of the world through its active camera: the sky and the ground
// (`GroundPainter`, kept by `GroundCache`), the quest places as rings on it, then buildings,
// blockers, props and figures as upright pictures from far to near. Figures face left or right by
// their yaw and bob while their animator walks or runs. Each thing becomes a step of the
// frame's `PaintList`, keyed by what it is drawn from.
class WorldPainter {
 public:
  WorldPainter(SDL_Renderer* renderer, ArtLibrary& art)
      : renderer_(renderer), art_(&art), ground_(renderer, art), triangles_(renderer) {}

  void Draw(const World& world, PaintList& list, bool outlineTriggers, const Frame& frame = {});
  // Each frame drawn from now on is also written down there (null: no longer).
  void RecordInto(DrawnFrame* record) { record_ = record; }
  // A look that only writes down what is drawn leaves out the ground, its dearest part.
  void LeaveOutGround(bool leave) { leaveOutGround_ = leave; }

 private:
  struct Item {
    float depth;
    const Renderer* renderer;
    const BoxCollider* blocker;
  };

  // The upright things to draw; what lies flat goes to `patches`.
  std::vector<Item> Collect(const World& world, std::vector<const Renderer*>& patches) const;
  void DrawQuestPlaces(const World& world);
  void DrawPicture(const World& world, const Camera& camera, const Renderer& renderer);
  void DrawPointer(const Renderer& renderer, SDL_Texture* texture);
  void DrawBlocker(const Camera& camera, const BoxCollider& box);
  void DrawTriggers(const World& world);
  void DrawGroundRing(Vector3 center, float radius, SDL_Color color);
  void DrawShadow(Vector3 foot, float radius);
  void DrawFootShadow(Vector3 foot, float width);
  Rect Recorded(SDL_FRect box) const;
  Vector2 Recorded(SDL_FPoint point) const;
  void RecordRing(std::string_view look, Vector3 center, float radius);
  // A see-through patch on the ground, shaded once: shadows and glows.
  void FillGroundEllipse(Vector3 centre, float across, float deep, SDL_Color color);
  struct Fan {
    SDL_Rect box{};
    std::shared_ptr<const std::vector<SDL_Vertex>> vertices;  // null: nothing on the view
  };
  Fan MakeFan(Vector3 centre, float across, float deep, SDL_Color color) const;
  void AddLines(const std::vector<Vector3>& points, SDL_Color color);
  // Triangles as one step: shaded once through a scratch picture (a see-through fan), or drawn
  // as they are.
  void AddTriangles(std::vector<SDL_Vertex> vertices, std::vector<int> order, bool blendedOnce);

  SDL_Renderer* renderer_;
  ArtLibrary* art_;
  GroundCache ground_;
  TrianglePainter triangles_;
  Frame frame_;
  Camera::Projection view_{};  // the camera's, read once a frame
  std::uint64_t viewKey_ = 0;  // and everything of it a projection depends on
  // The patches of the frame before and of this one, by everything they are made from: one
  // that stayed is neither projected nor keyed again.
  std::unordered_map<std::uint64_t, Fan> fans_, fansBefore_;
  DrawnFrame* record_ = nullptr;
  PaintList* list_ = nullptr;  // the frame being drawn
  bool leaveOutGround_ = false;
};

}  // namespace engine::sdl
