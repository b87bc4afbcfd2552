/*
 * Sets up the scene round the board: the camera, the sounds, the physics solver and the board with
 * its tray, cells, fence, holder row and place for the boxes. AddBoard ties these together and
 * adds the solver itself, so a caller needs no separate AddPhysicsSolver.
 */
#include "content/board/table.h"

#include <fmt/format.h>

#include "content/board/effects.h"
#include "content/board/modelling.h"
#include "content/board/models.h"
#include "content/sounds/sound_bank.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "game/board/links/physics_solver.h"

namespace tuppence {
namespace {

constexpr float kViewHalfHeight = 8.5f;
constexpr Color kBackdropTop = Rgb(0x4A58B8);
constexpr Color kBackdropBottom = Rgb(0x2A2F78);

constexpr float kHoldersY = 5.58f;
constexpr Vec2 kHolderSlot{2};
// Negative, so slots of 2 overlap and holders stand 1.5 apart. At 1.24 wide they keep a gap of
// 0.26.
constexpr Vec2 kHolderSpacing{-0.5f};
constexpr float kBoxesY = 7.4f;

// Kept for the run, so that each is synthesised once.
std::vector<Sounds::SoundDefinition> MakeSoundDefinitions() {
  std::vector<Sounds::SoundDefinition> definitions;
  for (int number = 0; number < kSoundTypeCount; ++number) {
    // Relies on the sound types being numbered from 0 without gaps.
    const auto type = static_cast<SoundType>(number);
    // Captures the type by value, as the clip may call this after the loop has ended.
    const auto synthesise = [type] { return SynthesiseSound(type); };
    definitions.push_back({type, std::make_shared<AudioClip>(fmt::format("Sound {}", number), synthesise)});
  }
  return definitions;
}

}  // namespace

Camera& AddTableCamera() {
  Camera& camera = SceneObject::Create("Main Camera").SetLocalRotation(FacingViewer()).Add<Camera>();
  camera.orthographicSize = kViewHalfHeight;
  camera.columnAspect = kReferenceSize.x / kReferenceSize.y;
  camera.background = Share({.color = kBackdropTop});
  // The bottom colour as a share of the top one, channel by channel, so no channel of kBackdropTop
  // may be 0.
  camera.backgroundFade = {kBackdropBottom.r / kBackdropTop.r, kBackdropBottom.g / kBackdropTop.g,
                           kBackdropBottom.b / kBackdropTop.b, 1};
  return camera;
}

Sounds& AddSounds() {
  SceneObject& object = SceneObject::Create("Sounds");
  Sounds& sounds = object.Add<Sounds>();
  sounds.definitions = Shared<MakeSoundDefinitions>();
  sounds.audioSource = object.Add<AudioSource>();
  sounds.audioSourcePitch = object.Add<AudioSource>();
  return sounds;
}

void AddPhysicsSolver() { SceneObject::Create("PhysicsSolver").Add<PhysicsSolver>(); }

BufferBoard& AddHolderRow(SceneObject& parent) {
  SceneObject& row = parent.AddChild("BufferBoard");
  row.Add<RectTransform>(kHolderSlot, Vec2(0, kHoldersY));
  GridLayoutGroup& grid = row.Add<GridLayoutGroup>();
  grid.cellSize = kHolderSlot;
  grid.spacing = kHolderSpacing;
  return row.Add<BufferBoard>();
}

Board& AddBoard() {
  AddPhysicsSolver();
  SceneObject& object = SceneObject::Create("Board");
  Board& board = object.Add<Board>();
  AddTray(object);
  AddCells(board);
  AddBinFence(object);
  board.bufferBoard = AddHolderRow(object);
  // A box's origin is at its first coin, so this shift to the left brings its middle to x = 0.
  board.objectiveBoardBGRect = object.AddChild("Boxes").SetLocalPosition({-kBoxCenterX, kBoxesY, 0});
  board.coinBoxPrefab = {"CoinBox", BuildCoinBox};
  board.confetti = {"Confetti", BuildConfetti};
  return board;
}

}  // namespace tuppence
