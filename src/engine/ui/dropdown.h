#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tuppence {

// A button that shows the chosen one of some options, and opens a list of them all.
class Dropdown final : public Button {
 public:
  struct Option {
    std::string label;
    Sprite sprite{};
  };

  explicit Dropdown(std::vector<Option> options) : options_(std::move(options)) {}

  void Awake() override { ShowChoice(); }
  void OnClick() override;

  const std::vector<Option>& options() const { return options_; }
  int value() const { return value_; }
  // A number that names no option is ignored.
  void SetValue(int value);

  // For the controls of the list.
  void Choose(int value);
  void CloseList() const { list->SetActive(false); }

  Event<int> ValueChanged;
  Handle<Text> captionText;
  Handle<Image> captionImage;       // optional
  Handle<SceneObject> list;         // a child with a canvas of its own, so that it lies over everything near
  Handle<RectTransform> listPanel;  // within the list; it hangs below the button as far as the screen allows

 private:
  void ShowChoice() const;

  std::vector<Option> options_;
  int value_ = 0;
};

}  // namespace tuppence
