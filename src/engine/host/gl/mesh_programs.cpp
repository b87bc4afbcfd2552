#include "engine/host/gl/mesh_programs.h"

#include "engine/core/log.h"

namespace tuppence {
namespace {

// By surface; each names the fragment stage's variant.
constexpr std::array<const char*, 4> kVariants = {"PLAIN", "DECAL", "GLASS", "FOLDED"};
// The folded band's vertex stage does much that the others have no need of, and is linked whole.
constexpr std::array<bool, 4> kShares = {true, true, true, false};

}  // namespace

MeshPrograms::MeshPrograms(SeparateStages::Pairing pairing)
    : stages_(SeparateStages::Find(pairing)), paired_(stages_.has_value()) {
  for (int surface = 0; surface < kSurfaces; ++surface) {
    whole_[surface] = std::make_unique<ShaderProgram>("mesh", kVariants[surface]);
    if (!stages_ || !kShares[surface]) continue;
    fragments_[surface] =
        std::make_unique<ShaderProgram>("mesh", kVariants[surface], GL_FRAGMENT_SHADER, *stages_);
  }
  if (!stages_) return;
  vertex_ = std::make_unique<ShaderProgram>("mesh", "SURFACES", GL_VERTEX_SHADER, *stages_);
  stages_->genProgramPipelines(kSurfaces, pipelines_.data());
}

MeshPrograms::~MeshPrograms() {
  if (stages_) stages_->deleteProgramPipelines(kSurfaces, pipelines_.data());
}

void MeshPrograms::Use(MeshStyle::Surface surface) {
  inUse_ = static_cast<int>(surface);
  if (PairedInUse() && !Pair(inUse_)) paired_ = false;
  if (PairedInUse()) {
    glUseProgram(0);  // which would stand before the pipeline
    stages_->bindProgramPipeline(pipelines_[inUse_]);
  } else {
    whole_[inUse_]->Use();
  }
  Set("printed", surface == MeshStyle::Surface::Decal);
}

// A driver that offers pairs may still refuse one, as a stricter one may, over how the two stages' inputs and
// outputs match: then every surface draws with programs of its own.
bool MeshPrograms::Pair(int surface) {
  if (joined_[surface]) return true;
  const GLuint pipeline = pipelines_[surface];
  stages_->useProgramStages(pipeline, GL_VERTEX_SHADER_BIT_EXT, vertex_->Built());
  stages_->useProgramStages(pipeline, GL_FRAGMENT_SHADER_BIT_EXT, fragments_[surface]->Built());
  stages_->validateProgramPipeline(pipeline);
  GLint valid = GL_FALSE;
  stages_->getProgramPipelineiv(pipeline, GL_VALIDATE_STATUS, &valid);
  if ((joined_[surface] = valid == GL_TRUE)) return true;
  std::array<char, 1024> log{};
  stages_->getProgramPipelineInfoLog(pipeline, log.size(), nullptr, log.data());
  Log::Warning("[RENDER] The mesh programs' stages do not pair, so each is linked whole: {}", log.data());
  return false;
}

}  // namespace tuppence
