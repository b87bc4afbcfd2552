#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/camera.h"

namespace tuppence {

// The debug options' way to the camera and the background. It lasts through scene loads, and so does the
// colour that it has given the background; the camera's settings end with their scene.
class DebugOptionsHost final : public Component {
 public:
  // Made on first use.
  static DebugOptionsHost& Instance();

  void Awake() override;
  void Start() override;
  void Update() override;

  Camera& GetMainCamera();

  std::string GetBackgroundColor() const;
  // Text that is no HTML colour changes nothing.
  void SetBackgroundColor(std::string_view colorHex);
  void ResetBackgroundColor();

  float GetCameraPosY();
  void SetCameraPosY(float y);
  float GetCameraRotX();
  void SetCameraRotX(float degrees);
  float GetCameraOrthoSize();
  void SetCameraOrthoSize(float size);
  void ResetMainCameraSettings();

 private:
  static inline Handle<DebugOptionsHost> instance_;

  MaterialRef material_;
  Color defaultColor_;
  Handle<Camera> mainCamera_;
  float defaultPosY_ = 0;
  float defaultRotX_ = 0;
  float defaultOrthoSize_ = 0;
};

}  // namespace tuppence
