/*
 * Asks the current context which extensions, version and functions it offers.
 */
#include "engine/host/gl/gl_capabilities.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <cstring>

namespace tuppence {

bool HasExtension(const char* name) {
  const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!list) return false;
  const std::size_t length = std::strlen(name);
  // Only a whole word counts: a match inside a longer name is passed over and the search goes on
  // behind it.
  for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name))
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  return false;
}

bool IsCoreIn(int major, int minor) {
  GLint has[2] = {0, 0};
  glGetIntegerv(GL_MAJOR_VERSION, &has[0]);
  glGetIntegerv(GL_MINOR_VERSION, &has[1]);
  // The minor number matters only when the major ones are equal.
  return has[0] > major || (has[0] == major && has[1] >= minor);
}

void (*FindFunction(const char* name))() { return eglGetProcAddress(name); }

}  // namespace tuppence
