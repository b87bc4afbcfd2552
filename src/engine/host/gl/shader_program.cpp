#include "engine/host/gl/shader_program.h"

#include <array>
#include <stdexcept>

#include "engine/host/gl/program_binaries.h"
#include "engine/io/files.h"

namespace tuppence {
namespace {

// Shaders and programs are asked in the same way, through different functions.
void Check(GLuint object, GLenum status, auto getValue, auto getLog, const std::string& what) {
  GLint succeeded = GL_FALSE;
  getValue(object, status, &succeeded);
  if (succeeded) return;
  std::array<char, 1024> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error("the shader " + what + " is faulty: " + log.data());
}

}  // namespace

void ShaderProgram::Use() {
  if (!built_) Build();
  glUseProgram(program_);
}

void ShaderProgram::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(program_, uniform), 1, GL_FALSE, &value[0][0]);
}

void ShaderProgram::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(program_, uniform), 1, &value.x);
}

void ShaderProgram::Set(const char* uniform, std::span<const Vec2> values) const {
  glUniform2fv(glGetUniformLocation(program_, uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void ShaderProgram::Set(const char* uniform, std::span<const Vec4> values) const {
  glUniform4fv(glGetUniformLocation(program_, uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void ShaderProgram::Build() {
  glDeleteProgram(program_);  // of an attempt that failed
  program_ = glCreateProgram();
  const std::string vertex = Source(name_ + ".vert");
  const std::string fragment = Source(name_ + ".frag");
  const std::string binaryName = name_ + "." + variant_;
  if (!ProgramBinaries::Load(program_, binaryName, vertex + fragment)) {
    Attach(GL_VERTEX_SHADER, vertex, name_ + ".vert");
    Attach(GL_FRAGMENT_SHADER, fragment, name_ + ".frag");
    glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    Check(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name_);
    ProgramBinaries::Keep(program_, binaryName, vertex + fragment);
  }
  built_ = true;
}

std::string ShaderProgram::Source(const std::string& file) const {
  const std::optional<std::string> body = ReadFile(AssetPath("shaders/" + file));
  if (!body) throw std::runtime_error("the shader " + file + " is missing");
  return "#version 300 es\n#define " + variant_ + "\n#line 1\n" + *body;
}

void ShaderProgram::Attach(GLenum stage, const std::string& source, const std::string& file) const {
  const char* text = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program_, shader);
  glDeleteShader(shader);  // it lasts as long as the program
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

}  // namespace tuppence
