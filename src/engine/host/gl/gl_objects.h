#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace tuppence {

// Owns one object of the current context.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  ~GlObject() { Delete(1, &name_); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  // The object left behind owns the name of the one it took, or none.
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }

  operator GLuint() const { return name_; }

  // Lets go of the object and all its storage, for a new one under a new name.
  void Renew() {
    Delete(1, &name_);
    Generate(1, &name_);
  }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Leaves the buffer bound.
template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

// Feeds a shader input with `floats` values from each Record of the bound array buffer.
template <class Record>
void PointAttribute(GLuint location, int floats, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Record),
                        reinterpret_cast<void*>(offset));
}

}  // namespace tuppence
