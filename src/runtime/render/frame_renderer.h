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
  FrameRenderer();

  /// Call once a frame. Draws into the window's back buffer, unless nothing visible has changed, and returns
  /// whether it did.
  bool UpdateWindow();
  /// Draws the screen anew, beside the window, and reads it back.
  TexturePtr Capture();
  /// Draws the screen anew, beside the window, and waits until the driver has finished: what a full redraw
  /// costs, for measuring. The window draws a picture that keeps changing as `moving` does.
  void Redraw(bool moving);

  /// Of the last picture.
  int DrawCalls() const { return drawCalls; }

 private:
  enum class Edges { Rough, Smooth };

  unsigned drawBeside(Edges edges);
  /// Within `drawLimit` too.
  void scissorTo(const Rect& pixels) const;
  void drawWithin(const Rect& pixels) const;
  void draw(unsigned target, Edges edges);
  void drawCameras(unsigned target, Edges edges);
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
  /// Of the screen, in pixels: what the overlay paints over in opaque colour.
  std::vector<Rect> coveredByOverlay;

  std::optional<std::uint64_t> windowRevision;
  /// Of the picture that `offscreen` holds whole, with smooth edges, as the window shows it.
  std::optional<std::uint64_t> keptRevision;
  /// The pixels that this picture may change, where it may not change them all.
  std::optional<Rect> drawLimit;
  bool isSoftwareDriver;
  bool changedLastFrame = false;
  bool windowIsDraft = false;
  int drawCalls = 0;
};

}  // namespace runtime
