#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/host/gl/separate_stages.h"
#include "engine/host/gl/shader_program.h"
#include "engine/render/draw_list.h"

namespace tuppence {

// The programs that draw meshes, one a surface. Where the driver can pair stages, they share one vertex
// stage, so that the driver compiles it and lays out its many inputs once rather than once a surface: on a
// software renderer, a tenth of a second of the first frame.
class MeshPrograms {
 public:
  // With the context current.
  explicit MeshPrograms(SeparateStages::Pairing pairing);
  ~MeshPrograms();
  MeshPrograms(const MeshPrograms&) = delete;
  MeshPrograms& operator=(const MeshPrograms&) = delete;

  // Throws std::runtime_error when a shader is missing or does not compile.
  void Use(MeshStyle::Surface surface);

  // Of the surface in use, in whichever of its stages have the uniform.
  template <class Value>
  void Set(const char* uniform, const Value& value) const {
    if (!PairedInUse()) return whole_[inUse_]->Set(uniform, value);
    vertex_->Set(uniform, value);
    fragments_[inUse_]->Set(uniform, value);
  }

 private:
  static constexpr int kSurfaces = 4;

  bool Pair(int surface);
  bool PairedInUse() const { return paired_ && fragments_[inUse_]; }

  std::optional<SeparateStages> stages_;
  bool paired_ = false;
  std::array<std::unique_ptr<ShaderProgram>, kSurfaces> whole_;
  std::unique_ptr<ShaderProgram> vertex_;
  std::array<std::unique_ptr<ShaderProgram>, kSurfaces> fragments_;
  std::array<GLuint, kSurfaces> pipelines_{};
  std::array<bool, kSurfaces> joined_{};
  int inUse_ = 0;
};

}  // namespace tuppence
