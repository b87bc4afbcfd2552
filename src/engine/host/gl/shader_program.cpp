/*
 * Builds a GL program from shader assets when it is first needed, and sets its uniforms. Use and
 * Built start Build, which reads the sources, tries the kept binary, and otherwise compiles, links
 * and keeps the result. Set builds nothing, so it must come after one of them; without separate
 * stages the program must also be the one in use, since glUniform writes to the current program.
 */
#include "engine/host/gl/shader_program.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/host/gl/program_binaries.h"
#include "engine/io/files.h"

namespace tuppence {
namespace {

// Shaders and programs are asked in the same way, through different functions.
void Check(GLuint object, GLenum status, auto getValue, auto getLog, const std::string& what) {
  GLint succeeded = GL_FALSE;
  getValue(object, status, &succeeded);
  if (succeeded) return;
  // Zeroed, so that it reads as an empty string if the driver writes no log; a longer log is cut
  // to fit.
  std::array<char, 1024> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error("the shader " + what + " is faulty: " + log.data());
}

}  // namespace

void ShaderProgram::Use() { glUseProgram(Built()); }

GLuint ShaderProgram::Built() {
  // A Build that throws leaves built_ false, so the next call tries again from the start.
  if (!built_) Build();
  return program_;
}

void ShaderProgram::Set(const char* uniform, bool value) const {
  // In a pipeline no program need be in use, so the uniform is set on this one by name.
  if (stages_) return stages_->programUniform1i(program_, Location(uniform), value);
  glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, int value) const {
  if (stages_) return stages_->programUniform1i(program_, Location(uniform), value);
  glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, const Mat4& value) const {
  if (stages_)
    return stages_->programUniformMatrix4fv(program_, Location(uniform), 1, GL_FALSE, &value[0][0]);
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

void ShaderProgram::Set(const char* uniform, Vec3 value) const {
  if (stages_) return stages_->programUniform3fv(program_, Location(uniform), 1, &value.x);
  glUniform3fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(const char* uniform, std::span<const Vec2> values) const {
  // The span must not be empty, since the address of its first value is taken.
  const auto count = static_cast<GLsizei>(values.size());
  if (stages_) return stages_->programUniform2fv(program_, Location(uniform), count, &values[0].x);
  glUniform2fv(Location(uniform), count, &values[0].x);
}

void ShaderProgram::Set(const char* uniform, std::span<const Vec4> values) const {
  const auto count = static_cast<GLsizei>(values.size());
  if (stages_) return stages_->programUniform4fv(program_, Location(uniform), count, &values[0].x);
  glUniform4fv(Location(uniform), count, &values[0].x);
}

void ShaderProgram::Build() {
  glDeleteProgram(program_);  // of an attempt that failed
  program_ = glCreateProgram();
  struct Shader {
    GLenum stage;
    std::string file;
    std::string source;
  };
  std::vector<Shader> shaders;
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    // A stage_ of zero builds both stages; GL_FRAGMENT_SHADER alone reads just the .frag file.
    if (stage_ && stage != stage_) continue;
    const std::string file = name_ + (stage == GL_VERTEX_SHADER ? ".vert" : ".frag");
    shaders.push_back({stage, file, Source(file)});
  }
  std::string sources;
  // Each source already carries its version and variant lines, so a change to either changes the
  // binary's key too.
  for (const Shader& shader : shaders) sources += shader.source;
  // A one-stage program keeps its own binary: the same stage, paired with others, is kept once.
  const std::string binaryName = (stage_ ? shaders.front().file : name_) + "." + variant_;
  // Linking reads this, as it does the retrievable hint below, so both are set before it.
  if (stages_) glProgramParameteri(program_, GL_PROGRAM_SEPARABLE_EXT, GL_TRUE);
  if (!ProgramBinaries::Load(program_, binaryName, sources)) {
    for (const Shader& shader : shaders) Attach(shader.stage, shader.source, shader.file);
    glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    Check(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name_);
    ProgramBinaries::Keep(program_, binaryName, sources);
  }
  built_ = true;
}

std::string ShaderProgram::Source(const std::string& file) const {
  const std::optional<std::string> body = ReadFile(AssetPath("shaders/" + file));
  if (!body) throw std::runtime_error("the shader " + file + " is missing");
  // A file that needs a later version names it on its first line.
  const bool versioned = body->starts_with("#version");
  const std::size_t bodyStart = versioned ? body->find('\n') + 1 : 0;
  const std::string version = versioned ? body->substr(0, bodyStart) : "#version 300 es\n";
  return version + "#define " + variant_ + "\n#line " + (versioned ? "2" : "1") + "\n" +
         body->substr(bodyStart);
}

void ShaderProgram::Attach(GLenum stage, const std::string& source, const std::string& file) const {
  const char* text = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program_, shader);
  glDeleteShader(shader);  // it lasts as long as the program
  // Still attached, the shader can be asked for its status and log after its deletion, and a
  // failed one goes when the next Build deletes the program.
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

}  // namespace tuppence
