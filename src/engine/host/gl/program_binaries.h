#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace tuppence {

// Linked programs as the driver gives them back, kept in the data folder so that a later run skips the
// compiler. Each is keyed by its sources and the driver, so an update of either compiles afresh.
namespace ProgramBinaries {

// Makes the program ready from a kept binary, if there is one that the driver takes.
bool Load(GLuint program, const std::string& name, const std::string& sources);
// Of a program that has just been linked with GL_PROGRAM_BINARY_RETRIEVABLE_HINT.
void Keep(GLuint program, const std::string& name, const std::string& sources);
// Whether the driver offers a format at all.
bool Offered();

}  // namespace ProgramBinaries
}  // namespace tuppence
