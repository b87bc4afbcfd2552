/*
 * Looks up the driver's functions for pairing programs of one stage, through the extension or
 * OpenGL ES 3.1. Find gives a table with every function filled in or nothing at all, so its holder
 * need not test the pointers.
 */
#include "engine/host/gl/separate_stages.h"

#include <string>
#include <type_traits>

#include "engine/host/gl/gl_capabilities.h"

namespace tuppence {

std::optional<SeparateStages> SeparateStages::Find(Pairing pairing) {
  if (pairing == Pairing::Never) return std::nullopt;
  // The core functions bear the extension's names without its suffix, and behave alike.
  const char* suffix = HasExtension("GL_EXT_separate_shader_objects") ? "EXT" : IsCoreIn(3, 1) ? "" : nullptr;
  // Null means that neither is offered; the empty suffix of the core functions is not null and
  // passes.
  if (!suffix) return std::nullopt;
  bool found = true;
  // With the extension, glUseProgramStages is looked up as glUseProgramStagesEXT. One name that is
  // not found clears the flag for good.
  const auto find = [&](auto& function, const char* name) {
    const std::string full = std::string(name) + suffix;
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(FindFunction(full.c_str()));
    found = found && function;
  };
  SeparateStages stages{};
  find(stages.genProgramPipelines, "glGenProgramPipelines");
  find(stages.deleteProgramPipelines, "glDeleteProgramPipelines");
  find(stages.bindProgramPipeline, "glBindProgramPipeline");
  find(stages.useProgramStages, "glUseProgramStages");
  find(stages.validateProgramPipeline, "glValidateProgramPipeline");
  find(stages.getProgramPipelineiv, "glGetProgramPipelineiv");
  find(stages.getProgramPipelineInfoLog, "glGetProgramPipelineInfoLog");
  find(stages.programUniform1i, "glProgramUniform1i");
  find(stages.programUniform2fv, "glProgramUniform2fv");
  find(stages.programUniform3fv, "glProgramUniform3fv");
  find(stages.programUniform4fv, "glProgramUniform4fv");
  find(stages.programUniformMatrix4fv, "glProgramUniformMatrix4fv");
  if (!found) return std::nullopt;
  return stages;
}

}  // namespace tuppence
