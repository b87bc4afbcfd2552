/*
 * Builds the scene in which a level is tried out from the editor: sounds, camera and board first,
 * then an overlay whose PlayTestHost receives the board and the title text.
 */
#include "content/board/table.h"
#include "content/content.h"
#include "content/editor/editor_parts.h"
#include "editor/play_test_host.h"
#include "engine/ui/canvas_order.h"

namespace tuppence {

void BuildPlayTestScene() {
  AddSounds();
  AddTableCamera();
  Board& board = AddBoard();

  SceneObject& object = SceneObject::Create("PlayTest");
  const auto frame = AddEditorScreen(object, CanvasOrder::kHud);
  auto& host = object.Add<PlayTestHost>();
  host.board = board;
  // In the corner of the window, which is beside the game's column.
  const auto back = AddSmallButton(frame, "BackToEditor", Plate::kOrange, "Back to the editor")
                        .Size(440, 92)
                        .Pivot(Anchor::kTopLeft)
                        .Pin(Anchor::kTopLeft, 30, -30)
                        .OnClick(host, &PlayTestHost::BackToEditor);
  AddKeycap(back, PlayTestHost::kKey);
  // Hung from its top left corner, like the button: that one covers 30 to 122 from the top, so
  // this one starts 28 below it.
  host.title = AddPlate(frame, "Title", Plate::kPill, "", TextLook::kLabel.Sized(40))
                   .Size(500, 100)
                   .Pivot(Anchor::kTopLeft)
                   .Pin(Anchor::kTopLeft, 30, -150)
                   .Inner<Text>();
}

}  // namespace tuppence
