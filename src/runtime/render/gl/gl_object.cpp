/*
 * Creates, fills and frees OpenGL objects: shader programs, vertex data with its layout, and
 * buffers to draw into. The larger types hold their objects as handles, so an exception from a
 * constructor still frees what was made before it. A shader that does not compile or link, or an
 * incomplete framebuffer, ends in NotSupportedException. Uploading, drawing and copying leave
 * their objects bound, so a caller must not count on earlier bindings.
 */
#include "runtime/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string>

#include "runtime/core/exceptions.h"
#include "runtime/core/scope_exit.h"

namespace runtime::gl {

namespace {

// Pairs a kind's creating and deleting calls in the signature of `glGen*` and `glDelete*`.
// Programs have calls of another shape, so the table wraps them in lambdas.
struct Lifetime {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of `Handle::Kind`.
constexpr std::array<Lifetime, 7> kLifetimes{{
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenSamplers, glDeleteSamplers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
}};

[[noreturn]] void ThrowRefusal(GLuint object, decltype(&glGetShaderInfoLog) readLog) {
  std::array<char, 512> log{};
  // The driver writes at most 511 characters and a terminator. An empty log gives an empty reason.
  readLog(object, log.size(), nullptr, log.data());
  const std::string_view reason = log.data();
  throw NotSupportedException("The graphics driver refused a shader: " +
                              std::string(reason.substr(0, reason.find('\n'))));
}

void AttachShader(GLuint program, GLenum stage, std::string_view definitions, std::string_view body) {
  const std::string source =
      std::string("#version 300 es\nprecision highp float;\n").append(definitions).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  // An attached shader is just marked for deletion here and lives on until its program goes; one
  // that failed to compile is freed as the exception leaves.
  const ScopeExit release([shader] { glDeleteShader(shader); });
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    ThrowRefusal(shader, glGetShaderInfoLog);
  }
  glAttachShader(program, shader);
}

/// OpenGL takes an offset into a buffer in the form of a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Handle::Handle(Kind kind) : kind(kind) { kLifetimes[static_cast<std::size_t>(kind)].create(1, &name); }

Handle::~Handle() {
  // A moved-from handle has name 0 and owns nothing.
  if (name != 0) {
    kLifetimes[static_cast<std::size_t>(kind)].destroy(1, &name);
  }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource,
                 std::string_view definitions) {
  AttachShader(program.Name(), GL_VERTEX_SHADER, definitions, vertexSource);
  AttachShader(program.Name(), GL_FRAGMENT_SHADER, definitions, fragmentSource);
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    ThrowRefusal(program.Name(), glGetProgramInfoLog);
  }
  GLint count = 0;
  glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
  std::array<char, 128> name{};
  for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.Name(), index, name.size(), &length, &size, &type, name.data());
    std::string uniform(name.data(), length);
    const int location = glGetUniformLocation(program.Name(), uniform.c_str());
    // The driver reports an array as `lightPlaces[0]`; without the suffix,
    // `Uniform("lightPlaces")` finds it.
    if (uniform.ends_with("[0]")) uniform.resize(uniform.size() - 3);
    uniforms.emplace_back(std::move(uniform), location);
  }
}

void Program::Use() const { glUseProgram(program.Name()); }

int Program::Uniform(std::string_view name) const {
  const auto found = std::ranges::find(uniforms, name, &std::pair<std::string, int>::first);
  // OpenGL ignores a value set at location -1, so a caller may set a uniform that this variant of
  // a program leaves out.
  return found == uniforms.end() ? -1 : found->second;
}

Geometry::Geometry(std::size_t vertexBytes, std::initializer_list<Attribute> attributes) {
  // The vertex array is bound first because it records the index buffer and the attribute pointers
  // that follow.
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexBytes),
                          BufferOffset(attribute.offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertexData, std::span<const std::uint32_t> indexData,
                      Usage usage) {
  const GLenum hint = usage == Usage::Kept ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  // Binding the layout also selects its index buffer, but not the vertex buffer, which has to be
  // bound by hand before it is filled.
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size()), vertexData.data(), hint);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size_bytes()), indexData.data(),
               hint);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(layout.Name());
  // The offset is in bytes: a draw from index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

Framebuffer::Framebuffer(int width, int height, int samples) : width(width), height(height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  const auto attach = [&](const Handle& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // With 0 samples this allocates an ordinary single-sampled buffer, so one path serves both
    // sorts.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw NotSupportedException("The graphics driver cannot draw a picture of this size.");
  }
}

void Framebuffer::CopyTo(unsigned destination) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // The scissor rectangle limits a blit too, so it has to span the whole area for a full copy.
  // From a multisampled source this merges the samples, for which both rectangles must match.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace runtime::gl
