#pragma once

#include "engine/scene/component.h"

// Both begin the scene anew, and whatever was not saved is lost.
namespace tuppence {

class LoadEditor final : public Component {
 public:
  void OnLoadButtonClicked();
};

class RestartEditor final : public Component {
 public:
  void RestartEditorButtonClicked();
};

}  // namespace tuppence
