#pragma once

#include <functional>

#include "engine/graphics/camera.h"
#include "game/board/board.h"
#include "game/foundation/sounds.h"

// The pieces from which the game scene and the editor put their tables together. Each adds to the current
// scene.
namespace tuppence {

// The main camera, with the backdrop.
Camera& AddTableCamera();
Sounds& AddSounds();
// The parent of rope and chain bodies.
void AddPhysicsSolver();

// What the piles stand on, with a hollow for each cell.
SceneObject& AddTray(SceneObject& parent);
// The 18 cells, as the tabletop's `boardCells`. `addCell` puts the component on each cell's object.
void AddCells(Tabletop& tabletop, const std::function<Cell&(SceneObject&)>& addCell);
template <class CellType = Cell>
void AddCells(Tabletop& tabletop) {
  AddCells(tabletop, [](SceneObject& object) -> Cell& { return object.Add<CellType>(); });
}
// The row in which holders stand, without any yet.
BufferBoard& AddHolderRow(SceneObject& parent);

// A board that is ready for Init: tray, cells, the row of holders, the boxes' place and a physics solver. The
// camera and the sounds are the scene's to add.
Board& AddBoard();

}  // namespace tuppence
