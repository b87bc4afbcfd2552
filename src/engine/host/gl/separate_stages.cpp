#include "engine/host/gl/separate_stages.h"

#include <EGL/egl.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace tuppence {
namespace {

bool HasExtension(const char* name) {
  const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!list) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name))
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  return false;
}

bool IsCoreIn(int major, int minor) {
  GLint has[2] = {0, 0};
  glGetIntegerv(GL_MAJOR_VERSION, &has[0]);
  glGetIntegerv(GL_MINOR_VERSION, &has[1]);
  return has[0] > major || (has[0] == major && has[1] >= minor);
}

}  // namespace

std::optional<SeparateStages> SeparateStages::Find(Pairing pairing) {
  if (pairing == Pairing::Never) return std::nullopt;
  // The core functions bear the extension's names without its suffix, and behave alike.
  const char* suffix = HasExtension("GL_EXT_separate_shader_objects") ? "EXT" : IsCoreIn(3, 1) ? "" : nullptr;
  if (!suffix) return std::nullopt;
  bool found = true;
  const auto find = [&](auto& function, const char* name) {
    const std::string full = std::string(name) + suffix;
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(eglGetProcAddress(full.c_str()));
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
