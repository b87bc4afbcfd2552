/*
 * Builds a holder: a tray with a raised rim, its shadow, and the crate from AddCase. Tray and
 * crate hang from one frame that undoes HolderRotation, so both are modelled level.
 */
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "engine/ui/rect_transform.h"
#include "game/board/buffer_board.h"

namespace tuppence {
namespace {

constexpr Vec2 kSize{1.24f, 1.38f};
constexpr Vec3 kCenter{0, -0.36f, 0};  // about where the middle one of five coins stands
constexpr float kTop = 0.1f;
constexpr float kBottom = 0.52f;

MeshRef MakeMesh() {
  const Outline footprint = Outlines::RoundedRect(kSize, 0.26f, 4);
  const ProfilePoint floor{-0.15f, 0.46f, Rgb(0xA3A6DC)};
  MeshBuilder builder;
  // Runs from the outer foot up over the rim and down to the floor; smaller z is higher. The
  // wall's last point shares the floor's place but not its colour, which keeps the corner dark and
  // the floor even.
  builder.Sweep(footprint, {{0, kBottom, Rgb(0xA6A9E0)},
                            {0, kTop + 0.05f, Rgb(0xDDDEF8)},
                            {-0.04f, kTop, Rgb(0xF6F5FF)},
                            {-0.11f, kTop, Rgb(0xF6F5FF)},
                            {-0.135f, kTop + 0.04f, Rgb(0xB9BBE8)},
                            {floor.offset, floor.z, Rgb(0x8286C8)}});
  builder.Face(footprint, floor);
  // Slot 1 is the second material given in BuildHolder.
  AddDropShadow(builder, 1, footprint, kBottom);
  return builder.Build();
}

void BuildHolder(SceneObject& object) {
  object.Add<RectTransform>();
  BufferCell& holder = object.Add<BufferCell>();
  SceneObject& frame = AddLevelFrame(object, HolderRotation(), kCenter);
  holder.smallBox = AddModel(frame, "SmallBox", Shared<MakeMesh>(), {Matte(), DropShadowMaterial()});
  AddCase(holder, frame);
}

}  // namespace

void RegisterHolder(GameConfig& config) { config.cellPrefab = {"Holder", BuildHolder}; }

}  // namespace tuppence
