#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>

#include "engine/core/math.h"

namespace tuppence {

// assets/shaders/<name>.vert and .frag, with one macro defined that picks the variant. It is compiled at
// its first use, so that start-up pays only for what the first frame shows, or loaded from the binary that
// an earlier run kept.
class ShaderProgram {
 public:
  ShaderProgram(std::string name, std::string variant)
      : name_(std::move(name)), variant_(std::move(variant)) {}
  ~ShaderProgram() { glDeleteProgram(program_); }
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Throws std::runtime_error when a shader is missing or does not compile.
  void Use();

  // For the program in use.
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, std::span<const Vec2> values) const;
  void Set(const char* uniform, std::span<const Vec4> values) const;

 private:
  void Build();
  std::string Source(const std::string& file) const;
  void Attach(GLenum stage, const std::string& source, const std::string& file) const;

  std::string name_;
  std::string variant_;
  GLuint program_ = 0;
  bool built_ = false;
};

}  // namespace tuppence
