#include "runtime/render/frame_renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "runtime/device/screen.h"
#include "runtime/render/occlusion.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/camera.h"
#include "runtime/scene/enabled_list.h"
#include "runtime/scene/scene_object.h"
#include "runtime/ui/canvas.h"

namespace runtime {

namespace {

constexpr unsigned kWindow = 0;
/// The one count that every OpenGL ES 3.0 driver has.
constexpr int kSamples = 4;

void ScissorTo(const Rect& pixels) {
  const glm::ivec2 min = glm::round(pixels.Min());
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.Max())) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

/// The whole pixels that `pixels` touches.
Rect WholePixelsOf(const Rect& pixels) {
  return Rect::FromMinMax(glm::floor(pixels.Min()), glm::ceil(pixels.Max()));
}

void ClearColor(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

gl::Framebuffer& ScreenSized(std::optional<gl::Framebuffer>& buffer, int samples) {
  if (!buffer || !buffer->HasSize(Screen::Width(), Screen::Height())) {
    buffer.emplace(Screen::Width(), Screen::Height(), samples);
  }
  return *buffer;
}

bool Covers(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.Min(), inner.Min())) &&
         glm::all(glm::greaterThanEqual(outer.Max(), inner.Max()));
}

bool Sees(const Camera& camera, const Component& component) {
  return HasLayer(camera.CullingMask(), component.sceneObject().Layer());
}

/// Smaller covers are not worth a clear of their own.
constexpr float kLeastCover = 64 * 64;

/// Leaves out what lies under the last quad that hides the whole screen.
std::span<const DrawQuad> WithoutBuriedQuads(std::span<const DrawQuad> quads) {
  const Rect screen = Screen::Area();
  for (std::size_t index = quads.size(); index-- > 0;) {
    if (IsHiddenBy(screen, quads.subspan(index, 1))) return quads.subspan(index);
  }
  return quads;
}

bool WantsSmoothEdges() { return Screen::QualityLevel() > 0 && !EnabledList<Renderer>::All().empty(); }

bool IsSoftwareDriver() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

FrameRenderer::FrameRenderer() : isSoftwareDriver(IsSoftwareDriver()) {}

bool FrameRenderer::UpdateWindow() {
  const std::uint64_t revision = PictureRevision();
  const std::optional<std::uint64_t> drawn = std::exchange(windowRevision, revision);
  const bool changed = drawn != revision;
  const bool isMoving = std::exchange(changedLastFrame, changed) && changed;
  if (!changed && !windowIsDraft) return false;
  const std::optional<Rect> changedArea = changed && drawn ? ChangedAreaSince(*drawn) : std::nullopt;

  // Without a graphics card, smooth edges halve the frame rate. They wait until the picture rests.
  windowIsDraft = isMoving && isSoftwareDriver && WantsSmoothEdges();
  if (windowIsDraft || !WantsSmoothEdges()) {
    keptRevision.reset();
    draw(kWindow, windowIsDraft ? Edges::Rough : Edges::Smooth);
    return true;
  }
  // A picture at rest is made beside the window and kept there, so that a change within a small area, such as
  // a caret's blink, is drawn within that area alone.
  const bool keepsTheRest = changedArea && keptRevision && keptRevision == drawn && offscreen &&
                            offscreen->HasSize(Screen::Width(), Screen::Height());
  if (keepsTheRest) {
    drawLimit = WholePixelsOf(*changedArea);
  }
  draw(ScreenSized(offscreen, 0).Name(), Edges::Smooth);
  drawLimit.reset();
  drawWithin(Screen::Area());
  offscreen->CopyTo(kWindow);
  keptRevision = revision;
  return true;
}

TexturePtr FrameRenderer::Capture() {
  const unsigned target = drawBeside(Edges::Smooth);

  auto picture = std::make_shared<Texture>(Screen::Width(), Screen::Height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
  for (int row = 0; row < picture->Height(); ++row) {
    glReadPixels(0, picture->Height() - 1 - row, picture->Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->EditRow(row).data());
  }
  return picture;
}

void FrameRenderer::Redraw(bool moving) {
  drawBeside(moving && isSoftwareDriver ? Edges::Rough : Edges::Smooth);
  glFinish();
}

unsigned FrameRenderer::drawBeside(Edges edges) {
  keptRevision.reset();
  const unsigned target = ScreenSized(offscreen, 0).Name();
  draw(target, edges);
  return target;
}

void FrameRenderer::draw(unsigned target, Edges edges) {
  drawCalls = 0;
  overlayQuads.quads.clear();
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    if (canvas->Mode() == CanvasMode::Overlay) {
      canvas->Paint(overlayQuads);
    }
  }

  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(-1, -2);

  const std::span<const DrawQuad> overlay = WithoutBuriedQuads(overlayQuads.quads);
  coveredByOverlay.clear();
  for (const DrawQuad& quad : overlay) {
    const Rect core = OpaqueCoreOf(quad);
    if (core.width * core.height >= kLeastCover) {
      coveredByOverlay.push_back(core);
    }
  }
  // A change that lies within the overlay's opaque panels, such as a caret's blink in a form, shows nothing
  // of the world, which the picture at rest already holds beneath them.
  const bool worldIsHidden = IsHiddenBy(Screen::Area(), overlay) ||
                             (drawLimit && UncoveredPart(*drawLimit, coveredByOverlay).IsEmpty());
  if (worldIsHidden) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
  } else {
    drawCameras(target, edges);
  }
  drawOnScreen(overlay);

  textures.EndPicture();
  meshPass.EndPicture();
}

void FrameRenderer::scissorTo(const Rect& pixels) const {
  ScissorTo(drawLimit ? pixels.Intersection(*drawLimit) : pixels);
}

void FrameRenderer::drawWithin(const Rect& pixels) const {
  const glm::ivec2 min = glm::round(pixels.Min());
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.Max())) - min, 0);
  glViewport(min.x, min.y, size.x, size.y);
  scissorTo(pixels);
}

void FrameRenderer::drawCameras(unsigned target, Edges edges) {
  const bool smooth = edges == Edges::Smooth && WantsSmoothEdges();
  if (!WantsSmoothEdges()) {
    multisampled.reset();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, smooth ? ScreenSized(multisampled, kSamples).Name() : target);
  cameras.clear();
  for (const Camera* camera : Camera::All()) {
    cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth), camera);
  }
  // The first camera's background, where it fills the screen, already covers every pixel.
  if (cameras.empty() || !cameras.front()->Background() ||
      !Covers(cameras.front()->PixelRect(), Screen::Area())) {
    drawWithin(Screen::Area());
    ClearColor(Color::Black());
  }
  for (const Camera* camera : cameras) {
    drawCamera(*camera);
  }

  if (smooth) {
    // Samples can only be merged into a buffer of their own format, which the window's need not be.
    drawWithin(Screen::Area());
    const gl::Framebuffer& merged = ScreenSized(offscreen, 0);
    multisampled->CopyTo(merged.Name());
    if (target != merged.Name()) {
      merged.CopyTo(target);
    }
  }
}

void FrameRenderer::drawCamera(const Camera& camera) {
  drawWithin(camera.PixelRect());
  if (camera.Background()) {
    ClearColor(*camera.Background());
  }

  world.Clear();
  cameraQuads.quads.clear();
  for (const Renderer* renderer : EnabledList<Renderer>::All()) {
    if (Sees(camera, *renderer) && camera.CanSee(renderer->WorldBounds())) {
      renderer->Paint(world, camera);
    }
  }
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    if (canvas->Mode() == CanvasMode::Camera && canvas->WorldCamera() == &camera) {
      canvas->Paint(cameraQuads);
    } else if (canvas->Mode() == CanvasMode::World && Sees(camera, *canvas)) {
      canvas->Paint(world.Quads());
      const float depth = camera.WorldToViewportPoint(canvas->transform().Position()).z;
      world.AddSheet(canvas->PixelsToWorld(), {canvas->SortingOrder(), depth});
    }
  }
  drawWorld(camera);
  drawOnScreen(cameraQuads.quads);
}

void FrameRenderer::drawWorld(const Camera& camera) {
  const std::vector<WorldItem>& items = world.Sorted();
  if (items.empty()) return;
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // What the overlay will paint over is marked as nearer than anything, so that no pixel of it is shaded.
  if (!coveredByOverlay.empty()) {
    glClearDepthf(0);
    for (const Rect& cover : coveredByOverlay) {
      drawWithin(cover.Intersection(camera.PixelRect()));
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    drawWithin(camera.PixelRect());
    // Under a bar that runs right across the picture not even a pixel's depth needs testing.
    scissorTo(UncoveredPart(camera.PixelRect(), coveredByOverlay));
  }

  const Matrix4 worldToClip = camera.Projection() * camera.WorldToCamera();
  meshPass.BeginCamera(worldToClip, camera.transform().Position());
  // Opaque surfaces come first, and only they write depth.
  const auto clear = std::ranges::find_if_not(items, &WorldItem::IsOpaque);
  glDisable(GL_POLYGON_OFFSET_FILL);
  drawCalls += meshPass.DrawOpaque({items.begin(), clear}, textures);
  // Shadows and labels win against the surface that they lie on.
  glEnable(GL_POLYGON_OFFSET_FILL);
  for (auto item = clear; item != items.end();) {
    if (item->surface.mesh) {
      meshPass.Draw(*item, textures);
      ++drawCalls;
      ++item;
    } else {
      // Sheets with no mesh between them are drawn together: the driver blends their triangles in order.
      const auto sheets = std::ranges::find_if(
          item, items.end(), [](const WorldItem& next) { return next.surface.mesh != nullptr; });
      drawCalls += quadPass.DrawSheets({item, sheets}, world.Quads().quads, worldToClip, textures);
      item = sheets;
    }
  }
}

void FrameRenderer::drawOnScreen(std::span<const DrawQuad> quads) {
  const Rect screen = Screen::Area();
  drawWithin(screen);
  glDisable(GL_DEPTH_TEST);
  drawCalls += quadPass.Draw(quads, glm::ortho(0.0F, screen.width, 0.0F, screen.height), textures);
}

}  // namespace runtime
