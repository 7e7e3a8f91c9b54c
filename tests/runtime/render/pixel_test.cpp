/*
 * Draws small scenes of meshes, lamps, sheets, particles and canvases and reads single pixels
 * back, often together with the number of draw calls. PixelTest captures offscreen: a test builds
 * its scene, Draw runs a frame and takes the picture, and At reads it from the bottom left.
 * WindowDrawingTest mostly updates a window frame by frame instead, and checks when it is drawn at
 * all and which part of it. There a QuietSwatch changes colour without telling, so the test itself
 * has to invalidate an area or the whole picture.
 */
#include <GLES3/gl3.h>

#include "runtime/device/screen.h"
#include "runtime/render/light.h"
#include "runtime/render/offscreen_renderer.h"
#include "runtime/render/particle_system.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/label.h"
#include "runtime/ui/painter.h"
#include "runtime/ui/widgets/image.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// The distance of 0.02 over the three channels is about 5 steps of 255; alpha is not compared.
MATCHER_P(Shows, color, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(color.r, color.g, color.b)) < 0.02F;
}

/// A screen of 200 by 100 pixels, on which a world unit is 10 pixels and the origin is in the middle.
class PixelTest : public RuntimeTest {
 protected:
  // The screen shows 20 by 10 units, so world (x, y) lands on pixel (100 + 10x, 50 + 10y). Without
  // a Light in the scene, lit materials show their plain colour.
  PixelTest() {
    device->SetResolution(200, 100, WindowMode::Windowed);
    camera.SetOrthographic(true);
    camera.transform().SetPosition({0, 0, -10});
  }

  static Canvas& MakeCanvas() { return SceneObject::Create<RectTransform>("Canvas").AddComponent<Canvas>(); }

  static Image& AddImage(const Component& parent, Rect area, Color color) {
    auto& image = parent.sceneObject().CreateChild<RectTransform>("Image").AddComponent<Image>();
    // Pinned to the parent's bottom left corner, so area is in pixels relative to the parent, not
    // to the screen.
    image.rectTransform().Pin({0, 0}, area.Size(), area.Min());
    image.SetColor(color);
    return image;
  }

  static MeshRenderer& AddMesh(MeshPtr mesh, MaterialPtr material, Vector3 position = {}) {
    auto& shape = Spawn<MeshRenderer>(std::move(mesh), std::move(material));
    shape.transform().SetPosition(position);
    return shape;
  }

  /// Red above blue.
  static TexturePtr Flag() {
    auto flag = std::make_shared<Texture>(32, 32, Pixel{0, 0, 255, 255});
    flag->Paste(Texture(32, 16, {255, 0, 0, 255}), 0, 0);
    return flag;
  }

  void Draw() {
    RunFrames();
    picture = renderer.Capture();
  }

  /// From the bottom left.
  Color At(int x, int y) const {
    // Texture rows count from the top: y = 0 of 100 is row 99.
    const Pixel pixel = picture->At(x, picture->Height() - 1 - y);
    return Color(pixel.r, pixel.g, pixel.b, pixel.a) * (1.0F / 255);
  }

  OffscreenRenderer renderer;
  TexturePtr picture;
  Camera& camera = Spawn<Camera>();
};

/// Paints its colour, which it changes without saying so, as a caret that blinks does.
class QuietSwatch : public Graphic {
 public:
  void Draw(Painter& painter) override { painter.Fill(rectTransform().LocalRect(), shown); }
  Color shown = kRed;
};

class WindowDrawingTest : public RuntimeTest {
 protected:
  /// A window of its own, with a lit green box before a blue background and a canvas over them, drawn with
  /// smooth edges, so that the picture at rest is kept.
  void OpenSceneAtRest(int width, int height) {
    window.emplace(GlWindow::Kind::Offscreen, "", width, height);
    device->SetResolution(width, height, WindowMode::Windowed);
    // Level 0 would turn smooth edges off, as the test of the lowest quality shows.
    Screen::SetQualityLevel(1);
    renderer.emplace();
    Spawn<Camera>().SetBackground(kBlue);
    Spawn<Light>(LightKind::Ambient, Color::White(), 1.0F);
    Spawn<MeshRenderer>(MakeBoxMesh(Vector3(1)), Material::Lit(kGreen)).transform().SetPosition({0, 0, 5});
    canvas = &SceneObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
  }

  static QuietSwatch& SwatchAt(const Component& parent, Rect area) {
    auto& swatch = parent.sceneObject().CreateChild<RectTransform>("Swatch").AddComponent<QuietSwatch>();
    swatch.rectTransform().Pin({0, 0}, area.Size(), area.Min());
    return swatch;
  }

  void Settle() {
    // Five updates are enough for the kept picture to form, after which an update with no change
    // returns false.
    for (int frame = 0; frame < 5; ++frame) {
      RunFrames();
      renderer->UpdateWindow();
    }
  }

  /// What the window itself shows.
  static TexturePtr WindowShows() {
    auto picture = std::make_shared<Texture>(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (int row = 0; row < picture->Height(); ++row) {
      glReadPixels(0, picture->Height() - 1 - row, picture->Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                   picture->EditRow(row).data());
    }
    return picture;
  }

  std::optional<GlWindow> window;
  std::optional<FrameRenderer> renderer;
  Canvas* canvas = nullptr;
};

/// The most that a channel of one pixel differs between two pictures of the same size, in steps of 255.
int WorstDifference(const Texture& one, const Texture& other) {
  int worst = 0;
  for (int row = 0; row < one.Height(); ++row) {
    for (int column = 0; column < one.Width(); ++column) {
      const Pixel a = one.At(column, row);
      const Pixel b = other.At(column, row);
      // Bytes widen to int before the subtraction, so 0 - 255 counts as 255 and does not wrap.
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  return worst;
}

TEST_F(WindowDrawingTest, AStillScreenIsNotDrawnAgain) {
  // This window and renderer hide the fixture's, which stay empty in this test.
  const GlWindow window(GlWindow::Kind::Offscreen, "", 16, 16);
  FrameRenderer renderer;
  Spawn<Camera>();
  auto& box = Spawn<MeshRenderer>(MakeBoxMesh(Vector3(1)), Material::Lit(kRed));
  const auto picturesIn = [&](int frames) {
    int pictures = 0;
    for (; frames > 0; --frames) {
      // The clock moves on before each frame, but must not cause a picture as long as no visible
      // material reads it.
      Material::SetGlobalFloat(Material::kPanTime, static_cast<float>(Time::Now()));
      RunFrames();
      pictures += renderer.UpdateWindow() ? 1 : 0;
    }
    return pictures;
  };
  EXPECT_EQ(picturesIn(5), 1);

  box.transform().SetPosition({0, 0, 5});
  EXPECT_EQ(picturesIn(5), 1);

  box.GetMaterial()->SetVector(Material::kTextureOffset, {1, 0, 0, 0});
  EXPECT_EQ(picturesIn(5), 5) << "The clock counts once a material pans by it.";

  // Taking the box away costs one last picture; then nothing drawn depends on the clock any more.
  box.SetEnabled(false);
  EXPECT_EQ(picturesIn(1), 1);
  EXPECT_EQ(picturesIn(5), 0);
}

TEST_F(WindowDrawingTest, AChangeWithinAnAreaIsDrawnThereAloneOverThePictureAtRest) {
  OpenSceneAtRest(64, 32);
  QuietSwatch& inside = SwatchAt(*canvas, {4, 4, 8, 8});
  QuietSwatch& outside = SwatchAt(*canvas, {40, 4, 8, 8});
  const auto at = [](const Texture& picture, int x, int y) {
    const Pixel pixel = picture.At(x, picture.Height() - 1 - y);
    return Color(pixel.r, pixel.g, pixel.b) * (1.0F / 255);
  };
  Settle();
  RunFrames();
  ASSERT_FALSE(renderer->UpdateWindow());

  // Both change but the area of just one is announced, so the other still showing red in the
  // window proves that drawing kept to the area.
  inside.shown = outside.shown = Color::White();
  InvalidatePictureWithin(RectTransform::Of(inside.sceneObject())->ScreenRect());
  RunFrames();
  ASSERT_TRUE(renderer->UpdateWindow());
  const TexturePtr partly = WindowShows();
  EXPECT_THAT(at(*partly, 8, 8), Shows(Color::White()));
  EXPECT_THAT(at(*partly, 44, 8), Shows(kRed)) << "the picture outside the area was drawn anew";

  // Drawn whole, the picture holds both changes, and is the same as the one drawn in part elsewhere.
  outside.shown = kRed;
  // The outer swatch is back to what the window still shows there, so that a whole drawing can be
  // compared with the partial one.
  const TexturePtr whole = renderer->Capture();
  EXPECT_EQ(WorstDifference(*partly, *whole), 0);
  outside.shown = Color::White();
  InvalidatePicture();
  RunFrames();
  ASSERT_TRUE(renderer->UpdateWindow());
  EXPECT_THAT(at(*WindowShows(), 44, 8), Shows(Color::White()));
}

TEST_F(WindowDrawingTest, AChangeWithinAnOpaquePanelLeavesTheWorldBehindItAlone) {
  OpenSceneAtRest(160, 100);
  // A panel over the box's left half, and a swatch on it and one beside it over the box.
  QuietSwatch& panel = SwatchAt(*canvas, {0, 0, 80, 100});
  QuietSwatch& onPanel = SwatchAt(panel, {30, 40, 8, 20});
  QuietSwatch& overBox = SwatchAt(*canvas, {100, 40, 8, 20});
  onPanel.shown = overBox.shown = Color::Black();
  Settle();
  const int drawsOfTheWholePicture = renderer->DrawCalls();

  struct Case {
    QuietSwatch* swatch;
    int drawsLeftOut;
  };
  for (const auto [swatch, drawsLeftOut] : {Case{&onPanel, 1}, Case{&overBox, 0}}) {
    swatch->shown = swatch->shown == Color::White() ? Color::Black() : Color::White();
    InvalidatePictureWithin(RectTransform::Of(swatch->sceneObject())->ScreenRect());
    RunFrames();
    ASSERT_TRUE(renderer->UpdateWindow());
    // Read before the Capture below, which draws a picture too.
    EXPECT_EQ(renderer->DrawCalls(), drawsOfTheWholePicture - drawsLeftOut)
        << "the box's draw is left out only where the panel hides it";
    EXPECT_EQ(WorstDifference(*WindowShows(), *renderer->Capture()), 0);
    // The next case needs a picture at rest to draw over again.
    Settle();
  }
}

TEST_F(WindowDrawingTest, AWindowOpenedAheadDrawsOnTheThreadThatWaitsForIt) {
  {
    // Closed while it may still be opening.
    const GlWindow unused(GlWindow::Kind::Offscreen, "", 16, 16, GlWindow::Opening::Ahead);
  }
  OffscreenRenderer renderer(GlWindow::Opening::Ahead);
  // Work that waits for the drivers goes on once they are loaded, long before anything is drawn.
  WaitWhileDriversLoad();
  device->SetResolution(20, 10, WindowMode::Windowed);
  Spawn<Camera>().SetBackground(kGreen);
  RunFrames();

  const TexturePtr picture = renderer.Capture();
  ASSERT_EQ(picture->Width(), 20);
  // The background fills the picture, so there are no edges and the bytes are compared exactly.
  const Pixel pixel = picture->At(10, 5);
  EXPECT_EQ((std::array{pixel.r, pixel.g, pixel.b}), (std::array<std::uint8_t, 3>{0, 255, 0}));
}

TEST_F(PixelTest, BoxesAreRoundedBorderedBlendedAndClippedInOneDrawCall) {
  const Canvas& canvas = MakeCanvas();
  Image& panel = AddImage(canvas, {10, 10, 80, 80}, kRed);
  panel.SetCornerRadius(20);
  panel.SetBorder(2, kGreen);
  const Image& window = AddImage(canvas, {50, 40, 100, 20}, kBlue.WithAlpha(0.5F));
  window.sceneObject().AddComponent<RectMask>();
  // On the screen this spans x 130 to 190 and y 20 to 80; the mask cuts it to x below 150 and y
  // from 40 to 59.
  AddImage(window, {80, -20, 60, 60}, Color::White());
  canvas.sceneObject().CreateChild<RectTransform>("Text").AddComponent<PlainLabel>().SetText("Lodge");
  Draw();

  EXPECT_THAT(At(30, 30), Shows(kRed));
  EXPECT_THAT(At(10, 50), Shows(kGreen));
  EXPECT_THAT(At(12, 50), Shows(kRed));
  EXPECT_THAT(At(9, 50), Shows(Color::Black()));
  // The corner's circle has its middle at (30, 30) and a radius of 20; (12, 12) is about 25 away
  // and so outside.
  EXPECT_THAT(At(12, 12), Shows(Color::Black()));
  EXPECT_THAT(At(60, 45), Shows(Color(0.5F, 0, 0.5F)));
  EXPECT_THAT(At(149, 59), Shows(Color::White()));
  EXPECT_THAT(At(150, 59), Shows(Color::Black()));
  EXPECT_THAT(At(149, 60), Shows(Color::Black()));
  EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(PixelTest, TexturesStandUprightAndFollowTheirEdits) {
  const TexturePtr flag = Flag();
  AddImage(MakeCanvas(), {0, 0, 40, 40}, Color::White()).SetSprite(std::make_shared<Sprite>("Flag", flag));
  AddMesh(MakeBoxMesh({4, 4, 1}, 0.1F), Material::Lit(Color::White(), flag));
  Draw();
  EXPECT_THAT((std::array{At(20, 35), At(100, 65)}), testing::Each(Shows(kRed)));
  EXPECT_THAT((std::array{At(20, 5), At(100, 35)}), testing::Each(Shows(kBlue)));

  // Rows 16 to 31 are the lower half. The sprite and the material keep the same Texture, so the
  // renderer has to notice the edit by itself.
  flag->Paste(Texture(32, 16, {0, 255, 0, 255}), 0, 16);
  Draw();
  EXPECT_THAT((std::array{At(20, 35), At(100, 65)}), testing::Each(Shows(kRed)));
  EXPECT_THAT((std::array{At(20, 5), At(100, 35)}), testing::Each(Shows(kGreen)));
}

// Pictures this large are drawn by a cheaper program, and opaque ones go to the driver without a copy.
TEST_F(PixelTest, LargePicturesShowAsTheyAreAndBlendWhereTheyAreSeeThrough) {
  device->SetResolution(400, 320, WindowMode::Windowed);
  // Alpha 128 of 255 is about a half, so the lower half of the pane blends with the blue below it
  // to (0.5, 0, 0.5).
  auto pane = std::make_shared<Texture>(32, 32, Pixel{255, 0, 0, 128});
  pane->Paste(Texture(32, 16, {255, 0, 0, 255}), 0, 0);
  const Canvas& canvas = MakeCanvas();
  AddImage(canvas, {0, 0, 400, 320}, kBlue);
  AddImage(canvas, {0, 0, 400, 320}, Color::White()).SetSprite(std::make_shared<Sprite>("Pane", pane));
  Draw();
  EXPECT_THAT(At(200, 300), Shows(kRed));
  EXPECT_THAT(At(200, 20), Shows(Color(0.5F, 0, 0.5F)));
}

TEST_F(PixelTest, FineDetailIsAveragedWhenShownSmall) {
  // One row in four becomes white. Shown 16 pixels high, each pixel stands for 16 rows, 4 of them
  // white: a quarter. Sampling a single row would give black or white.
  auto stripes = std::make_shared<Texture>(256, 256, Pixel{0, 0, 0, 255});
  for (int row = 0; row < 256; row += 4) {
    std::ranges::fill(stripes->EditRow(row), Pixel{255, 255, 255, 255});
  }
  AddImage(MakeCanvas(), {0, 0, 16, 16}, Color::White())
      .SetSprite(std::make_shared<Sprite>("Stripes", stripes));
  AddMesh(MakeQuadMesh({1.6F, 1.6F}), Material::Lit(Color::White(), stripes));
  Draw();
  EXPECT_THAT((std::array{At(8, 8), At(100, 50)}), testing::Each(Shows(Color(0.25F, 0.25F, 0.25F))));
}

TEST_F(PixelTest, NearThingsHideFarOnesAndShadowsLieOnTheirSurface) {
  // The scale of -1 reverses the order of the corners, and the quad must still show its face.
  AddMesh(MakeQuadMesh({2, 2}), Material::Lit(kGreen), {0, 0, -1}).transform().SetLocalScale({-1, 1, 1});
  AddMesh(MakeQuadMesh({20, 10}), Material::Lit(kRed));
  AddMesh(MakeQuadMesh({20, 10}), Material::Lit(kBlue), {0, 0, -2}).sceneObject().SetLayer(5);
  camera.SetCullingMask(~MaskOfLayer(5));
  // It lies in the plane of the red quad, at the same depth, and has to darken it all the same.
  Spawn<SoftShape>(Vector2(10, 8), 1.0F, Color::Black().WithAlpha(0.5F));
  Draw();

  EXPECT_THAT(At(100, 50), Shows(kGreen));
  EXPECT_THAT(At(130, 50), Shows(kRed * 0.5F));
  // x = 150 is the rim of a shape 10 units wide, where it has faded to a bit under half: 1 - 0.5 *
  // 0.44 = 0.78.
  EXPECT_NEAR(At(150, 50).r, 0.78F, 0.05F);
  EXPECT_THAT(At(160, 50), Shows(kRed));
}

TEST_F(PixelTest, OpaqueSurfacesThatLookAlikeTakeOneDrawCallAndFollowTheirMovesAndColours) {
  MeshRenderer& left = AddMesh(MakeQuadMesh({2, 2}), Material::Lit(kGreen), {-5, 0, 0});
  AddMesh(MakeQuadMesh({2, 2}), Material::Lit(kGreen), {5, 0, 0}).transform().SetLocalScale({-1, 1, 1});
  const MaterialPtr middle = Material::Lit(kRed);
  middle->SetFloat(Material::kGloss, 0.5F);
  AddMesh(MakeQuadMesh({2, 2}), middle);
  AddMesh(MakeQuadMesh({2, 2}), Material::Lit(Color::White(), Flag()), {0, -3, 0});
  Draw();
  // An empty spot, kept to compare with the place the left quad leaves.
  const Color ground = At(5, 5);
  // The glossy one is lit for each pixel, the others at their corners; the picture needs a draw of its own.
  EXPECT_EQ(renderer.DrawCalls(), 3);
  EXPECT_THAT((std::array{At(50, 50), At(150, 50)}), testing::Each(Shows(kGreen)));
  EXPECT_THAT(At(100, 50), Shows(kRed));
  EXPECT_THAT((std::array{At(100, 26), At(100, 14)}), testing::ElementsAre(Shows(kRed), Shows(kBlue)));

  // Moving one of two quads that share a draw must not leave it at its old place or carry the
  // other along.
  left.transform().SetPosition({-5, 3, 0});
  middle->SetColor(Material::kColor, kBlue);
  Draw();
  EXPECT_THAT(At(50, 80), Shows(kGreen));
  EXPECT_THAT(At(50, 50), Shows(ground));
  EXPECT_THAT(At(150, 50), Shows(kGreen));
  EXPECT_THAT(At(100, 50), Shows(kBlue));
}

TEST_F(PixelTest, SurfacesInOtherColoursShareADrawAndKeepTheirOwn) {
  const MaterialPtr glowing = Material::Lit(kRed);
  // Emission is added to the lit colour, red plus half blue, and does not cost a draw of its own.
  glowing->SetColor(Material::kEmission, Color(0, 0, 0.5F));
  AddMesh(MakeQuadMesh({2, 2}), Material::Lit(kGreen), {-5, 0, 0});
  AddMesh(MakeQuadMesh({2, 2}), glowing);
  AddMesh(MakeQuadMesh({2, 2}), Material::Lit(kBlue), {5, 0, 0});
  Draw();
  EXPECT_EQ(renderer.DrawCalls(), 1);
  EXPECT_THAT((std::array{At(50, 50), At(100, 50), At(150, 50)}),
              testing::ElementsAre(Shows(kGreen), Shows(Color(1, 0, 0.5F)), Shows(kBlue)));
}

TEST_F(PixelTest, SheetsWithNoMeshBetweenThemTakeOneDrawCallAndStandWhereTheirOwnersDo) {
  // Upright on the left, and turned away by 60 degrees on the right, which halves its width.
  auto& upright = Spawn<SoftShape>(Vector2(6, 1), 0.2F, kGreen);
  upright.transform().SetPosition({-5, 0, 1});
  // Standing, it covers x 45 to 55 and y 20 to 80; lying, it would have covered (70, 50).
  upright.transform().SetLocalEulerAngles({0, 0, 90});
  auto& turned = Spawn<SoftShape>(Vector2(4, 2), 0.2F, kRed);
  turned.transform().SetPosition({5, 0, -1});
  // The cosine of 60 degrees is 0.5, so 4 units become 2: x 140 to 160 instead of 130 to 170.
  turned.transform().SetLocalEulerAngles({0, 60, 0});
  Draw();
  EXPECT_EQ(renderer.DrawCalls(), 1);
  EXPECT_THAT((std::array{At(50, 75), At(50, 25), At(155, 50), At(145, 50)}),
              testing::ElementsAre(Shows(kGreen), Shows(kGreen), Shows(kRed), Shows(kRed)));
  EXPECT_THAT((std::array{At(70, 50), At(165, 50)}), testing::Each(Shows(Color::Black())));

  // A see-through surface between them keeps them apart, and each blends over what lies behind it.
  AddMesh(MakeQuadMesh({2, 2}), Material::Unlit(kBlue.WithAlpha(0.5F)), {5, 0, 0});
  turned.SetAlpha(0.5F);
  Draw();
  EXPECT_EQ(renderer.DrawCalls(), 3);
  // Blue over black leaves (0, 0, 0.5), and red at 0.5 over that gives (0.5, 0, 0.25). Drawn the
  // other way round it would be (0.25, 0, 0.5).
  EXPECT_THAT(At(150, 50), Shows(Color(0.5F, 0, 0.25F)));
  EXPECT_THAT(At(50, 75), Shows(kGreen));
}

TEST_F(PixelTest, LampsFadeWithDistanceAndLeaveUnlitSurfacesAlone) {
  AddMesh(MakeQuadMesh({20, 10}), Material::Lit(Color::White()));
  AddMesh(MakeQuadMesh({1, 1}), Material::Unlit(kGreen), {9, 4, -1});
  Spawn<Light>(LightKind::Ambient, kBlue, 0.5F);
  // One unit before the surface, with a range of 8: x = 80 is 3 units to the side and still lit, x
  // = 150 is 10 away and gets the ambient light alone.
  Spawn<Light>(LightKind::Point, kRed, 1.0F, 8.0F).transform().SetPosition({-5, 0, -1});
  Draw();

  EXPECT_GT(At(50, 50).r, 0.9F);
  EXPECT_NEAR(At(80, 50).r, 0.3F, 0.1F);
  EXPECT_THAT(At(150, 50), Shows(kBlue * 0.5F));
  EXPECT_THAT(At(190, 90), Shows(kGreen));
}

TEST_F(PixelTest, AFinelyCutSurfaceIsLitAsAWholeOneIs) {
  Spawn<Light>(LightKind::Ambient, kBlue, 0.3F);
  Spawn<Light>(LightKind::Point, kRed, 1.0F, 8.0F).transform().SetPosition({-5, 1, -3});
  Spawn<Light>(LightKind::Point, kGreen, 0.8F, 12.0F).transform().SetPosition({6, -2, -4});
  MeshRenderer& whole = AddMesh(MakeQuadMesh({20, 10}), Material::Lit(Color::White()));
  Draw();
  // Draw puts a new picture in the member, so the first has to be held here for the comparison.
  const TexturePtr lit = picture;
  whole.SetMesh(MakeQuadMesh({20, 10}, 0.5F));
  Draw();

  EXPECT_LE(WorstDifference(*lit, *picture), 2);
  // Two pictures without lamps would agree as well; this shows that a lamp did reach them.
  EXPECT_GT(At(50, 50).r, 0.5F);
}

TEST_F(PixelTest, ALampIsLeftOutOnlyOfWhatItCannotReach) {
  Spawn<Light>(LightKind::Ambient, kBlue, 0.2F);
  Spawn<Light>(LightKind::Point, kRed, 1.5F, 6.0F).transform().SetPosition({-9, 2, -1});
  Spawn<Light>(LightKind::Point, kGreen, 1.5F, 7.0F).transform().SetPosition({8, -2, -2});
  Spawn<Light>(LightKind::Point, Color::White(), 1.0F, 3.0F).transform().SetPosition({0, 4, -1});
  // Both ways of lighting are tried, at the corners for 0 and for each pixel with gloss.
  for (const float gloss : {0.0F, 0.5F}) {
    SCOPED_TRACE(gloss);
    const MaterialPtr material = Material::Lit(Color::White());
    material->SetFloat(Material::kGloss, gloss);
    MeshRenderer& whole = AddMesh(MakeQuadMesh({20, 10}), material);
    Draw();
    const TexturePtr together = picture;
    whole.sceneObject().SetActive(false);
    // Each strip is reached by some of the lamps, the middle ones by a lamp that stands beyond their edge.
    std::vector<SceneObject*> strips;
    for (const float x : {-7.5F, -2.5F, 2.5F, 7.5F}) {
      strips.push_back(&AddMesh(MakeQuadMesh({5, 10}), material, {x, 0, 0}).sceneObject());
    }
    Draw();

    EXPECT_LE(WorstDifference(*together, *picture), 2);
    EXPECT_GT(At(15, 70).r, 0.5F);
    EXPECT_GT(At(180, 30).g, 0.5F);
    // The next round puts its own quad in this place.
    for (SceneObject* strip : strips) {
      strip->SetActive(false);
    }
  }
}

TEST_F(PixelTest, EdgesAreSmoothExceptAtTheLowestQuality) {
  // Half of 2.1 units is 10.5 pixels, so the edge cuts pixel 110 in the middle.
  AddMesh(MakeQuadMesh({2.1F, 2}), Material::Lit(kRed));
  Draw();
  EXPECT_THAT(At(110, 50), Shows(kRed * 0.5F));

  device->settings.qualityLevel = 0;
  Draw();
  EXPECT_THAT(At(110, 50), testing::AnyOf(Shows(kRed), Shows(Color::Black())));
}

TEST_F(PixelTest, WorldsCanvasesAndCamerasStackInOrder) {
  Canvas& sheet = MakeCanvas();
  sheet.SetMode(CanvasMode::World);
  sheet.rectTransform().Pin({0.5F, 0.5F}, {100, 100});
  // 100 units at a scale of 0.1 make a sheet of 10 world units, x 50 to 150 on the screen.
  sheet.rectTransform().SetLocalScale(Vector3(0.1F));
  AddImage(sheet, {0, 0, 100, 100}, Color::White());
  AddMesh(MakeQuadMesh({4, 4}), Material::Lit(kRed), {0, 0, -1});
  Canvas& view = MakeCanvas();
  view.SetMode(CanvasMode::Camera);
  view.SetWorldCamera(camera);
  AddImage(view, {90, 40, 110, 20}, kGreen);
  auto& inset = Spawn<Camera>();
  inset.SetDepth(1);
  inset.SetViewport({0.9F, 0, 0.1F, 1});
  inset.SetBackground(kBlue);
  // A mask of 0 draws nothing of the world, so this camera leaves its blue background from x = 180
  // on, over the first camera's picture and canvas.
  inset.SetCullingMask(0);
  // A canvas with no mode set lies over both cameras.
  AddImage(MakeCanvas(), {190, 40, 10, 20}, kRed);
  Draw();

  EXPECT_THAT(At(45, 50), Shows(Color::Black()));
  EXPECT_THAT(At(55, 50), Shows(Color::White()));
  EXPECT_THAT(At(85, 50), Shows(kRed));
  EXPECT_THAT(At(100, 50), Shows(kGreen));
  EXPECT_THAT(At(185, 50), Shows(kBlue));
  EXPECT_THAT(At(195, 50), Shows(kRed));
}

TEST_F(PixelTest, TheWorldIsSkippedOnlyWhenOpaquePagesHideAllOfIt) {
  AddMesh(MakeQuadMesh({20, 10}), Material::Lit(kRed));
  const Canvas& canvas = MakeCanvas();
  // The three images meet without a gap at rows 19 and 20, so they hide the world just when taken
  // together; the one draw call left is the canvas.
  AddImage(canvas, {0, 19, 200, 1}, kGreen);
  AddImage(canvas, {0, 20, 200, 80}, kGreen);
  Image& page = AddImage(canvas, {0, 0, 200, 19}, kBlue);
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kBlue));
  EXPECT_EQ(renderer.DrawCalls(), 1);

  page.SetColor(kBlue.WithAlpha(0.5F));
  Draw();
  EXPECT_THAT(At(0, 0), Shows(Color(0.5F, 0, 0.5F)));
}

TEST_F(PixelTest, TheWorldShowsRoundTheCornersAndThroughTheBorderOfAPanelOverIt) {
  AddMesh(MakeQuadMesh({20, 10}), Material::Lit(kRed));
  Image& panel = AddImage(MakeCanvas(), {0, 0, 200, 100}, kBlue);
  panel.SetCornerRadius(30);
  panel.SetBorder(4, kGreen.WithAlpha(0.5F));
  Draw();
  EXPECT_THAT(At(100, 50), Shows(kBlue));
  EXPECT_THAT((std::array{At(1, 1), At(198, 98)}), testing::Each(Shows(kRed)));
  // Half green over the red world. The panel's blue does not lie under its border, or this would
  // be (0, 0.5, 0.5).
  EXPECT_THAT(At(2, 50), Shows(Color(0.5F, 0.5F, 0)));

  panel.SetBorder(4, kGreen);
  Draw();
  EXPECT_THAT(At(2, 50), Shows(kGreen));
  // An opaque border closes the sides, but the cut corners still need the world.
  EXPECT_THAT(At(1, 1), Shows(kRed));
}

TEST_F(PixelTest, ParticlesShowWhereTheyHaveDrifted) {
  auto& sparks = Spawn<ParticleSystem>();
  sparks.velocity = {3, 0, 0};
  sparks.velocitySpread = {};
  sparks.startSize = sparks.endSize = 1;
  sparks.startColor = sparks.endColor = kRed;
  // At 3 units a second the oldest have come 30 pixels from the middle, to x = 130; x = 80 lies
  // upstream.
  RunSeconds(1);
  Draw();
  EXPECT_THAT(At(120, 50), Shows(kRed));
  EXPECT_THAT(At(80, 50), Shows(Color::Black()));
}

}  // namespace
}  // namespace runtime
