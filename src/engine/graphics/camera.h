#pragma once

#include "engine/core/math.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace tuppence {

// An orthographic view along its object's z axis, reaching `kDepth` before and behind the object.
class Camera : public Component {
 public:
  enum class Role { Main, Other };
  static constexpr float kDepth = 60;

  // The camera through which the world is drawn and tapped.
  static inline Handle<Camera> main;

  explicit Camera(Role role = Role::Main) : role_(role) {}
  void Awake() override;

  // Half the height of the view in world units. It grows where the screen is narrower than the column.
  float halfHeight() const;
  // The screen points that the column spans; the whole screen when there is none.
  Rect column() const;

  Mat4 viewProjection() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // On the plane through the camera's position.
  Vec3 ScreenToWorldPoint(Vec2 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  float orthographicSize = 5;
  // Above 0: a centred column of this width to height is always in view, and the world is drawn only in it.
  float columnAspect = 0;
  // Fills the screen behind the world: its colour at the top, multiplied by `backgroundFade` at the bottom.
  MaterialRef background;
  Color backgroundFade;

 private:
  Role role_;
};

}  // namespace tuppence
