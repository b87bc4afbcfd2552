#include "content/board/modelling.h"
#include "content/board/table.h"
#include "content/editor/editor_parts.h"

namespace tuppence {
namespace {

constexpr float kViewHalfHeight = 7.8f;  // closer than the game's, as there are no boxes to show
constexpr float kTargetWidth = 1.3f;
constexpr float kTargetThickness = 0.01f;

// What a press finds where there are no coins, with the number by which files and messages name the cell.
void AddTarget(Cell& cell) {
  SceneObject& target = cell.object().AddChild("Target").SetLocalPosition({0, 0, kCoinHalfHeight - 0.03f});
  target.layer = kCoinLayer;
  target.Add<Collider>(Collider::Shape::Cylinder, Vec3(kTargetWidth, kTargetWidth, kTargetThickness));

  const TextLook look = TextLook::kNumber.Sized(46).Colored(Palette::kProse.WithAlpha(0.45f));
  AddText(target, "Number", std::to_string(cell.index), look)
      .Size(70)
      .Scale(0.01f)
      .Add<Canvas>(0, Canvas::Space::World);
}

}  // namespace

BoardEditor& AddEditorTable() {
  Camera& camera = AddTableCamera();
  camera.orthographicSize = kViewHalfHeight;
  camera.columnAspect = kEditorSize.x / kEditorSize.y;  // so that the table shrinks along with the cards
  AddPhysicsSolver();

  SceneObject& object = SceneObject::Create("Board");
  BoardEditor& board = object.Add<BoardEditor>();
  AddTray(object);
  AddCells<CellEditor>(board);
  for (const Handle<Cell> cell : board.boardCells) AddTarget(*cell);
  board.bufferBoard = AddHolderRow(object);
  return board;
}

}  // namespace tuppence
