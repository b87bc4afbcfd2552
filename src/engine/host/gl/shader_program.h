#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/host/gl/separate_stages.h"

namespace tuppence {

// assets/shaders/<name>.vert and .frag, in GLSL ES 3.00 unless a file's first line names another version,
// with one macro defined that picks the variant; or one of the two alone, to be paired with other programs
// in a pipeline. It is compiled at its first use, so that start-up pays only for what the first frame
// shows, or loaded from the binary that an earlier run kept.
class ShaderProgram {
 public:
  ShaderProgram(std::string name, std::string variant)
      : name_(std::move(name)), variant_(std::move(variant)) {}
  // Of one stage, GL_VERTEX_SHADER or GL_FRAGMENT_SHADER, whose uniforms it sets through `stages`.
  ShaderProgram(std::string name, std::string variant, GLenum stage, const SeparateStages& stages)
      : name_(std::move(name)), variant_(std::move(variant)), stage_(stage), stages_(&stages) {}
  ~ShaderProgram() { glDeleteProgram(program_); }
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Throws std::runtime_error when a shader is missing or does not compile.
  void Use();
  GLuint Built();

  // Of the program in use, or of this one if it has a single stage. A uniform it lacks is passed over.
  void Set(const char* uniform, bool value) const;
  void Set(const char* uniform, int value) const;  // as a sampler's texture unit
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, std::span<const Vec2> values) const;
  void Set(const char* uniform, std::span<const Vec4> values) const;

 private:
  void Build();
  std::string Source(const std::string& file) const;
  void Attach(GLenum stage, const std::string& source, const std::string& file) const;
  GLint Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

  std::string name_;
  std::string variant_;
  GLenum stage_ = 0;  // or both
  const SeparateStages* stages_ = nullptr;
  GLuint program_ = 0;
  bool built_ = false;
};

}  // namespace tuppence
