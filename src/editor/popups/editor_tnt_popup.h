#pragma once

#include "editor/editor_types.h"
#include "editor/popups/editor_popup.h"
#include "engine/ui/input_field.h"

namespace tuppence {

// Sets a TNT's fuse, or takes the TNT away.
class EditorTNTPopup final : public EditorPopup {
 public:
  static constexpr const char* kName = "EditorTNTPopup";
  static inline Handle<EditorTNTPopup> activePopup;

  static void show(TNTEditor& tnt);

  // Takes the fuse from the field; the popup stays while that is no number.
  void hideClass() override;
  void RemoveButtonClicked();

  Handle<InputField> fuseInput;

 private:
  void showClass(TNTEditor& tnt);

  Handle<TNTEditor> tnt_;
};

}  // namespace tuppence
