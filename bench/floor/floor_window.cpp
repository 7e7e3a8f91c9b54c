// The floor that the app's own figures are held against: a bare SDL window of 1280x720 that draws three
// blended quads over all of it, and nothing else. It prints one line of JSON for each stage:
//   {"stage":"first frame"}            once the first picture has been presented;
//   {"stage":"frames","ms":M}          the mean time of a frame over the frames asked for;
//   {"stage":"done"}                   before it closes the window.
// Usage: floor_window [FRAMES]

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "floor_window: %s: %s\n", what.c_str(), SDL_GetError());
  std::exit(EXIT_FAILURE);
}

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const std::string text = std::string("#version 300 es\nprecision mediump float;\n") + source;
  const char* pointer = text.c_str();
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) Fail("a shader did not compile");
  return shader;
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int count, char** arguments) {
  const int frames = count > 1 ? std::atoi(arguments[1]) : 300;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no video");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) Fail("no window");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) Fail("no GL context");

  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, R"(
      out vec2 corner;
      void main() {
        corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
      })"));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, R"(
      in vec2 corner;
      out vec4 result;
      void main() { result = vec4(corner, 0.5, 0.5); })"));
  glLinkProgram(program);
  glUseProgram(program);
  GLuint vertices = 0;
  glGenVertexArrays(1, &vertices);
  glBindVertexArray(vertices);
  glViewport(0, 0, kWidth, kHeight);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  const auto draw = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 3);
    SDL_GL_SwapWindow(window);
    glFinish();
  };
  draw();
  Say(R"({"stage":"first frame"})");

  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    draw();
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  Say(R"({"stage":"frames","ms":)" + std::to_string(spent.count() / std::max(frames, 1)) + "}");

  Say(R"({"stage":"done"})");
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
