#pragma once

#include <optional>

#include "runtime/render/gl/mesh_pass.h"
#include "runtime/render/gl/quad_pass.h"

namespace runtime {

class Camera;

/// Draws the screen: each camera's world and then its canvases, by depth, and the overlay canvases on top.
/// It needs a current OpenGL ES 3.0 context for as long as it lives.
class FrameRenderer {
 public:
  /// Whether anything visible has changed since `DrawToWindow`.
  bool IsWindowStale() const;
  /// Into the window's back buffer.
  void DrawToWindow();
  /// Draws the screen anew, beside the window, and reads it back.
  TexturePtr Capture();

  /// Of the last picture.
  int DrawCalls() const { return drawCalls; }

 private:
  void draw(unsigned target);
  void drawCameras(unsigned target);
  void drawCamera(const Camera& camera);
  void drawWorld(const Camera& camera);
  void drawOnScreen(std::span<const DrawQuad> quads);

  gl::TextureCache textures;
  gl::MeshPass meshPass;
  gl::QuadPass quadPass;
  std::optional<gl::Framebuffer> multisampled;
  std::optional<gl::Framebuffer> offscreen;

  std::vector<const Camera*> cameras;
  WorldList world;
  DrawList cameraQuads;
  DrawList overlayQuads;

  std::optional<std::uint64_t> windowRevision;
  int drawCalls = 0;
};

}  // namespace runtime
