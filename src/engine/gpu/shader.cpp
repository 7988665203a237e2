/*
 * Builds GL programs from one shared vertex shader and a fragment source per Shader, and makes
 * them current with their uniforms. Constructing a Shader touches no GL: the first Use links the
 * program through FindProgram, which shares one program between equal fragment sources, so that
 * call needs a current context and is where a bad source throws. Later calls go through the cached
 * program_ pointer. Use does not apply state_.
 */
#include <GLES3/gl3.h>

#include <map>

#include "engine/core/error.h"
#include "engine/gpu/renderer.h"

namespace engine::gpu {
namespace {

// Pixel row 0 lands in row 0 of the target, so rendered and uploaded textures lie the same way up.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in highp vec3 position;
layout(location = 1) in highp vec2 uv;
layout(location = 2) in highp vec4 color;
uniform highp vec4 projection;
uniform highp vec2 depth;
out highp vec2 texCoord;
out highp vec4 vertexColor;
void main() {
  texCoord = uv;
  vertexColor = color;
  highp float z = clamp((position.z + depth.x) * depth.y, 0.0, 1.0);
  gl_Position = vec4(position.xy * projection.xy + projection.zw, z * 2.0 - 1.0, 1.0);
}
)";

// The version directive has to come first in GLSL, so a fragment source carries none of its own
// and starts after these declarations.
constexpr const char* FRAGMENT_PROLOGUE = R"(#version 300 es
precision highp float;
in vec2 texCoord;
in vec4 vertexColor;
uniform highp sampler2D mainTexture;
uniform vec4 blendColor;
out vec4 fragmentColor;
)";

// Deleting an attached shader only marks it; GL frees it along with the program. A failed compile
// is not tested here, it makes the link in LinkProgram fail.
void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint LinkProgram(const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, VERTEX_SOURCE);
  AttachStage(program, GL_FRAGMENT_SHADER, FRAGMENT_PROLOGUE + fragmentSource);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  // The starting value counts as failure, should the query write nothing.
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;

  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  glDeleteProgram(program);
  throw NotSupportedException(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

struct Shader::Program {
  // 0 means not linked yet. A slot of -1 is a uniform the program does not use, and GL ignores
  // writes to it.
  GLuint name = 0;
  GLint projectionSlot = -1;
  GLint depthSlot = -1;
  GLint blendColorSlot = -1;
};

Shader::Shader(std::string name, std::string fragmentSource, const RenderState& state)
    : name_(std::move(name)), fragmentSource_(std::move(fragmentSource)), state_(state) {}

Shader::Program& Shader::FindProgram(const std::string& fragmentSource) {
  static std::map<std::string, Program> programs;

  // Adding to a std::map moves no entry, so the reference stays good for program_. If LinkProgram
  // throws, the entry keeps name 0 and the next call tries again.
  Program& program = programs[fragmentSource];
  if (program.name == 0) {
    program.name = LinkProgram(fragmentSource);
    program.projectionSlot = glGetUniformLocation(program.name, "projection");
    program.depthSlot = glGetUniformLocation(program.name, "depth");
    program.blendColorSlot = glGetUniformLocation(program.name, "blendColor");
  }
  return program;
}

void Shader::Use(const std::array<float, 4>& projection, float depthOffset,
                 const ColorF& blendColor) const {
  if (!program_) program_ = &FindProgram(fragmentSource_);

  glUseProgram(program_->name);
  // Scale in the first two floats, offset in the last two: a scale of 0.0025 with an offset of -1
  // takes x = 800 to 1.
  glUniform4fv(program_->projectionSlot, 1, projection.data());
  glUniform2f(program_->depthSlot, depthOffset, 1 / DEPTH_RANGE);
  glUniform4f(program_->blendColorSlot, blendColor.r, blendColor.g, blendColor.b, blendColor.a);
}

}  // namespace engine::gpu
