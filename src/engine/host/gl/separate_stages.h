#pragma once

#include <GLES3/gl3.h>
// After gl3.h, whose types it uses.
#include <GLES2/gl2ext.h>

#include <optional>

namespace tuppence {

// Programs of one stage each, paired in a pipeline, where the driver offers them (OpenGL ES 3.1, or the
// extension to 3.0). Programs that share a stage then share its compiled code and the layout of its
// inputs, which the driver otherwise builds once a program. Find is empty where the current context offers
// neither, or where it is told never to pair.
struct SeparateStages {
  // Whether to pair them where they are offered; a renderer that never does is the reference for one that
  // does.
  enum class Pairing { IfOffered, Never };

  static std::optional<SeparateStages> Find(Pairing pairing);

  PFNGLGENPROGRAMPIPELINESEXTPROC genProgramPipelines;
  PFNGLDELETEPROGRAMPIPELINESEXTPROC deleteProgramPipelines;
  PFNGLBINDPROGRAMPIPELINEEXTPROC bindProgramPipeline;
  PFNGLUSEPROGRAMSTAGESEXTPROC useProgramStages;
  PFNGLVALIDATEPROGRAMPIPELINEEXTPROC validateProgramPipeline;
  PFNGLGETPROGRAMPIPELINEIVEXTPROC getProgramPipelineiv;
  PFNGLGETPROGRAMPIPELINEINFOLOGEXTPROC getProgramPipelineInfoLog;
  PFNGLPROGRAMUNIFORM1IEXTPROC programUniform1i;
  PFNGLPROGRAMUNIFORM2FVEXTPROC programUniform2fv;
  PFNGLPROGRAMUNIFORM3FVEXTPROC programUniform3fv;
  PFNGLPROGRAMUNIFORM4FVEXTPROC programUniform4fv;
  PFNGLPROGRAMUNIFORMMATRIX4FVEXTPROC programUniformMatrix4fv;
};

}  // namespace tuppence
