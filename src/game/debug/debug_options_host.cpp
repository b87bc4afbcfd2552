/*
 * Keeps one object alive across scenes and changes the main camera and its background through it.
 * Awake records the background material, its colour and the camera's settings, and the reset
 * methods write those values back. Colour changes go to the recorded material, which Update hands
 * to the current main camera every frame. Camera changes go straight to the camera found by
 * GetMainCamera.
 */
#include "game/debug/debug_options_host.h"

#include "engine/scene/scene_object.h"

namespace tuppence {

DebugOptionsHost& DebugOptionsHost::Instance() {
  if (!instance_) {
    SceneObject& object = SceneObject::Create("DebugOptionsHost");
    KeepAcrossScenes(object);
    instance_ = object.Add<DebugOptionsHost>();
  }
  return *instance_;
}

void DebugOptionsHost::Awake() {
  // These values are what the resets restore, so they have to be read before a setter changes the
  // camera or the material.
  material_ = GetMainCamera().background;
  defaultColor_ = material_->color;
  defaultPosY_ = GetCameraPosY();
  defaultRotX_ = GetCameraRotX();
  defaultOrthoSize_ = GetCameraOrthoSize();
}

void DebugOptionsHost::Start() { ResetMainCameraSettings(); }

// Each scene brings a background of its own.
void DebugOptionsHost::Update() {
  if (Camera::main) Camera::main->background = material_;
}

Camera& DebugOptionsHost::GetMainCamera() {
  // Looks for the camera again only when the handle is empty. The result is dereferenced
  // unchecked, so a main camera must exist by the time of the call.
  if (!mainCamera_) mainCamera_ = Camera::main;
  return *mainCamera_;
}

std::string DebugOptionsHost::GetBackgroundColor() const { return ToHtmlColor(material_->color); }

void DebugOptionsHost::SetBackgroundColor(std::string_view colorHex) {
  material_->color = ParseHtmlColor(colorHex).value_or(material_->color);
}

void DebugOptionsHost::ResetBackgroundColor() { material_->color = defaultColor_; }

float DebugOptionsHost::GetCameraPosY() { return GetMainCamera().object().position().y; }

void DebugOptionsHost::SetCameraPosY(float y) {
  SceneObject& camera = GetMainCamera().object();
  camera.SetPosition({camera.position().x, y, camera.position().z});
}

float DebugOptionsHost::GetCameraRotX() { return EulerAngles(GetMainCamera().object().rotation()).x; }

void DebugOptionsHost::SetCameraRotX(float degrees) {
  SceneObject& camera = GetMainCamera().object();
  // Splits the rotation into angles so that the turns about y and z survive a change of x.
  const Vec3 angles = EulerAngles(camera.rotation());
  camera.SetRotation(Euler(degrees, angles.y, angles.z));
}

float DebugOptionsHost::GetCameraOrthoSize() { return GetMainCamera().orthographicSize; }
void DebugOptionsHost::SetCameraOrthoSize(float size) { GetMainCamera().orthographicSize = size; }

void DebugOptionsHost::ResetMainCameraSettings() {
  SetCameraPosY(defaultPosY_);
  SetCameraRotX(defaultRotX_);
  SetCameraOrthoSize(defaultOrthoSize_);
}

}  // namespace tuppence
