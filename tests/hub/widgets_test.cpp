/*
 * Exercises the hub's widgets on a simulated screen: input validators, renderers bound to data,
 * slanted hit areas, display settings and quality tiers. A test assembles scene objects, changes
 * the source they follow, such as a provider, the preferences or the device, and checks what the
 * widget then shows. Build puts widgets into a column and runs two frames, so a test can act on
 * them as soon as it returns. Graphics memory and platform are set before the components that go
 * by them are assembled, and those components are spawned afresh for each new value.
 */
#include "hub/display/display_options.h"
#include "hub/display/quality_tiers.h"
#include "hub/menu/main_nav.h"
#include "hub/screens/display_settings.h"
#include "hub/widgets/account_widgets.h"
#include "hub/widgets/image_effects.h"
#include "hub/widgets/input_validators.h"
#include "hub/widgets/subscriber_renderers.h"
#include "hub/widgets/toggle_widgets.h"
#include "runtime/animation/animator.h"
#include "runtime/device/screen.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/templates.h"
#include "shell/screen_test.h"
#include "storage/settings/prefs.h"

namespace {

using runtime::Image;
using testing::ElementsAre;

class HubWidgetsTest : public ScreenTest {
 protected:
  /// Builds into a column on a fresh canvas.
  void Build(const std::function<void(theme::Box)>& build) {
    // The callback runs within Assemble, so a test can add a component and fill its fields in one
    // step. What it needs later it carries out through captured Refs.
    Assemble([&] { build(theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas").Column()); });
    RunFrames(2);
  }
};

TEST_F(HubWidgetsTest, ValidatorsKeepOutWhatTheyRefuse) {
  Ref<runtime::InputField> name;
  Ref<runtime::InputField> number;
  Build([&](theme::Box column) {
    name = column.Field();
    name->characterLimit = 5;
    name->sceneObject().AddComponent<ldg::ui::StripEmojisValidator>();
    name->sceneObject().AddComponent<ldg::ui::InputValidatorInitializer>();
    number = column.Field();
    number->sceneObject().AddComponent<ldg::ui::LdgInputValidator>().validCharacters =
        std::make_shared<runtime::TextAsset>(runtime::TextAsset{"digits", "0123456789½"});
  });

  Click(name);
  // The limit of 5 counts only what the validator lets through. Of the nine characters typed, the
  // two emojis and the variation selector are dropped, a, é, 棋, x and y fill the field, and z is
  // one too many.
  Type("a\U0001F600é\U0001F300棋\uFE0Fxyz");
  Click(number);
  // ½ is among the valid characters and ¾ is not, though their UTF-8 forms share the first byte.
  // The filter therefore has to compare whole characters, not bytes.
  Type("4x½¾");

  EXPECT_EQ(name->Text(), "aé棋xy");
  EXPECT_EQ(number->Text(), "4½");
}

TEST_F(HubWidgetsTest, RenderersFollowTheirComposition) {
  using namespace boardgames::dataRenderers;
  using hfi::core::data::composition::BasicDescription;
  Ref<SubscriptionProvider> provider;
  Ref<Image> picture;
  Ref<runtime::Label> text;
  Build([&](theme::Box column) {
    // The provider sits on the column and the renderers on its children, so one SetData has to
    // reach both of them.
    provider = column.Add<SubscriptionProvider>();
    picture = column.Picture();
    // The image's name replaces {0}, so "icon" is looked up as art/titles/qiv/icon.
    picture->sceneObject().AddComponent<SubscriberImageRenderer>().assetPathFormat = "art/titles/qiv/{0}";
    text = column.Text();
    text->sceneObject().AddComponent<SubscriberDescriptionRenderer>();
  });
  const auto image = std::make_shared<boardgames::data::BasicImage>("icon");

  provider->SetData(
      DataComposition::Create(image, std::make_shared<BasicDescription>(std::string("One<br>Two"))));
  // No frame runs between SetData and these checks, so new data has to show at once. The markup
  // break must also arrive as a real line break.
  EXPECT_EQ(text->Text(), "One\nTwo");
  EXPECT_TRUE(picture->GetSprite());
  // The provider is not told of this change: the composition shares the image object, and the
  // renderer has to notice the new name itself. A name without a picture must clear the sprite,
  // not leave the old one standing.
  image->SetImage("missing");
  RunFrames();
  EXPECT_FALSE(picture->GetSprite());

  // An empty composition has no description at all, and the text must go blank instead of keeping
  // its last value.
  provider->SetData(DataComposition::Create());
  RunFrames();
  EXPECT_EQ(text->Text(), "");
}

TEST_F(HubWidgetsTest, SheetRenderersPickTheirPictureOfTheSheetByName) {
  using namespace boardgames::dataRenderers;
  Ref<SubscriptionProvider> sheetProvider;
  Ref<SubscriptionProvider> cropProvider;
  Ref<Image> fromSheet;
  Ref<Image> cropped;
  Build([&](theme::Box column) {
    sheetProvider = column.Add<SubscriptionProvider>();
    fromSheet = column.Picture();
    auto& sheet = fromSheet->sceneObject().AddComponent<SubscriberAtlasImageRenderer>();
    sheet.atlasName = "art/titles/zephyr";
    sheet.spriteNameFormat = "{0}";
    // The second picture gets a column and a provider of its own, nearer to it than the outer one,
    // so that the two pictures can follow different data.
    const theme::Box holder = column.Column();
    cropProvider = holder.Add<SubscriptionProvider>();
    cropped = holder.Picture();
    auto& crop = cropped->sceneObject().AddComponent<SubscriberBasicCropImageRenderer>();
    crop.assetPathFormat = "art/titles/{0}";
    crop.cropNameFormat = "{0}";
  });
  const auto image = std::make_shared<boardgames::data::BasicImage>("logo");

  sheetProvider->SetData(DataComposition::Create(image));
  // "zephyr" fills the asset path, giving art/titles/zephyr, and "logo" names the crop. Both
  // pictures thus take the same sprite from the same sheet by different routes.
  cropProvider->SetData(
      DataComposition::Create(std::make_shared<boardgames::data::BasicCropImage>("zephyr", "logo")));
  ASSERT_TRUE(fromSheet->GetSprite() && cropped->GetSprite());
  EXPECT_EQ(fromSheet->GetSprite()->Name(), "logo");
  EXPECT_EQ(cropped->GetSprite()->Name(), "logo");

  image->SetImage("spine");
  RunFrames();
  EXPECT_FALSE(fromSheet->GetSprite());
  // The warning carries the formatted sprite name, not the path of the sheet, and it is logged
  // once.
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), ElementsAre("No sprite found at path spine"));
}

TEST_F(HubWidgetsTest, TheWholeSignedInNameAndAToggledLookFollowTheirSources) {
  Ref<runtime::Label> name;
  Ref<runtime::Toggle> toggle;
  Prefs().RememberedScreenname.Set("Fourteen-chars");
  Prefs().RememberedScreennameID.Set("1234");
  Build([&](theme::Box column) {
    name = column.Text();
    name->sceneObject().AddComponent<ldg::ui::SetLoginUsername>().usernameField = name;
    toggle = column.Switch();
  });
  EXPECT_EQ(name->Text(), "Fourteen-chars+1234");
  // The ID is still 1234 here. Without a name the label must be empty, not a lone "+1234".
  Prefs().RememberedScreenname.Set("");
  RunFrames();
  EXPECT_EQ(name->Text(), "");

  // The toggle is on before the matching component exists, so the component has to read the state
  // when it starts; waiting for the next change would leave "On" false.
  toggle->SetIsOn(true);
  Ref<runtime::Animator> animator;
  Ref<ldg::ui::MatchAnimParamToToggleState> look;
  Assemble([&] {
    animator = toggle->sceneObject().AddComponent<runtime::Animator>();
    look = toggle->sceneObject().AddComponent<ldg::ui::MatchAnimParamToToggleState>();
    look->parameterName = "On";
  });
  EXPECT_TRUE(animator->GetBool("On"));
  toggle->SetIsOn(false);
  // Going off and on again must not bring back the value from before the toggle changed.
  look->SetEnabled(false);
  look->SetEnabled(true);
  EXPECT_FALSE(animator->GetBool("On"));
}

TEST_F(HubWidgetsTest, ASlantedButtonTakesThePointerOnlyWhereItShows) {
  // Opaque but for its left column, and sliced just there.
  const auto texture = std::make_shared<runtime::Texture>(40, 40, runtime::Pixel{0, 0, 0, 255});
  texture->Paste(runtime::Texture(10, 40), 0, 0);
  SceneObject& object = MakeRect(MakeCanvas(), "Button", {0, 0, 200, 200});
  auto& image = object.AddComponent<Image>();
  image.SetSprite(std::make_shared<runtime::Sprite>("slant", texture, runtime::SpriteBorder{10, 10, 10, 10}));
  auto& filter = object.AddComponent<SlantedButtons>();
  RunFrames();
  const auto hits = [&](float x, float y) { return filter.IsRaycastLocationValid({x, y}, nullptr); };

  // Unsliced, the 40 pixels stretch over 200 units, five to a pixel. The 10 clear columns cover x
  // from 0 to 50, so 45 misses and 55 hits.
  EXPECT_TRUE(!hits(45, 100) && hits(55, 100));
  image.SetType(Image::Type::Sliced);
  // Sliced, the 10 pixel border keeps its size instead of stretching, so the clear part ends at
  // 10: 8 misses and 12 hits.
  EXPECT_TRUE(!hits(8, 100) && hits(12, 100));
  image.SetFillAmount(0.5F);
  image.SetFill(Image::FillMethod::Horizontal, Image::FillOrigin::Left);
  // Half filled from the left, the image ends at x = 100, and the unfilled part must let the
  // pointer through although its pixels are opaque.
  EXPECT_TRUE(hits(95, 100) && !hits(105, 100));
  image.SetFillAmount(0.25F);
  image.SetFill(Image::FillMethod::Radial360, Image::FillOrigin::Top);
  // A quarter turn clockwise from the top fills the upper right quadrant around the centre (100,
  // 100). Counterclockwise it is the upper left, where x = 60 lies just past the clear edge at 50.
  EXPECT_TRUE(hits(140, 140) && !hits(140, 60) && !hits(60, 140));
  image.SetFillClockwise(false);
  EXPECT_TRUE(hits(60, 140) && !hits(140, 140));
}

TEST_F(HubWidgetsTest, EachPanningImageGetsAStartOfItsOwn) {
  using runtime::Material;
  const auto shared = Material::Unlit(Color::White());
  shared->SetVector(Material::kTextureOffset, {1, 2, 0, 0});
  auto& pan = Spawn<barrow::UVPanController>();

  const Vector4 first = pan.GetModifiedMaterial(shared)->GetVector(Material::kTextureOffset);

  EXPECT_EQ(Vector2(first), Vector2(1, 2));
  // The same material goes in twice, as when several images share it, and the two results must
  // differ. The shared one has to keep its own offset, or every image using it would move along.
  EXPECT_NE(first, pan.GetModifiedMaterial(shared)->GetVector(Material::kTextureOffset));
  EXPECT_EQ(shared->GetVector(Material::kTextureOffset), Vector4(1, 2, 0, 0));
}

TEST_F(HubWidgetsTest, TheDisplayOptionsOfferUsableSizesAndApplyTheChoice) {
  // 800 x 600 and 2560 x 1080 are left out of the list. The stored 1280 x 720 is not among the
  // device's sizes, yet it is sorted in and becomes the choice at index 1.
  device->display.resolutions = {{800, 600}, {1600, 900}, {2560, 1080}, {1024, 768}, {2560, 1440}};
  Prefs().Screen.Set({.Resolution = {1280, 720}, .IsWindowed = true});
  Build([](theme::Box column) {
    hub::BuildQualitySetting(column);
    hub::BuildScreenSettings(column);
  });
  const auto sizes = runtime::FindObjectByPath("Resolution")->GetComponent<runtime::Dropdown>();
  const auto quality = runtime::FindObjectByPath("Quality")->GetComponent<runtime::Dropdown>();
  EXPECT_THAT(sizes->Options(), ElementsAre("1024 x 768", "1280 x 720", "1600 x 900", "2560 x 1440"));
  EXPECT_EQ(sizes->Value(), 1);
  EXPECT_THAT(quality->Options(), ElementsAre("Low", "Medium", "High"));

  quality->SetValue(0);
  // Index 0 is 1024 x 768. The stored choice is windowed, so applying a new size must not switch
  // to full screen.
  sizes->SetValue(0);
  RunFrames(5);
  EXPECT_EQ(runtime::Screen::QualityLevel(), 0);
  EXPECT_EQ(runtime::Screen::Width(), 1024);
  EXPECT_FALSE(runtime::Screen::IsFullScreen());

  Click(runtime::FindObjectByPath("Windowed"));
  RunFrames(5);
  EXPECT_TRUE(runtime::Screen::IsFullScreen());
}

TEST_F(HubWidgetsTest, TheSizesFollowAWindowThatIsResizedByHand) {
  Build([](theme::Box column) {
    column.Object().AddComponent<WatchForScreenSettingsChange>();
    hub::BuildScreenSettings(column);
  });
  const auto sizes = runtime::FindObjectByPath("Resolution")->GetComponent<runtime::Dropdown>();
  // Reads the option through the chosen index, as a resize may change both the list and the index;
  // at() throws if they no longer fit together.
  const auto shown = [&] { return sizes->Options().at(sizes->Value()); };
  EXPECT_EQ(shown(), "1280 x 720");

  // Changes the window past the dropdown, to a size the list need not hold yet.
  device->SetResolution(900, 600, runtime::WindowMode::Windowed);
  RunFrames(3);
  EXPECT_EQ(shown(), "900 x 600");
}

TEST_F(HubWidgetsTest, TheTierGoesByGraphicsMemoryAndCountsOnlyOnHandhelds) {
  using Switch = ldg::quality::LodgeEnableForQuality;
  using enum Switch::QualityLevel;
  using enum Switch::QualityRequirementType;
  const auto enables = [&](int megabytes, Switch::QualityRequirementType type, Switch::QualityLevel level) {
    device->system.graphics.memoryMegabytes = megabytes;
    SceneObject& target = SceneObject::Create("Target");
    // The target starts inactive, so the result is true only if the behaviour switched it on.
    target.SetActive(false);
    Assemble([&] {
      Spawn<ldg::quality::LodgeAppAutoDetectQuality>();
      auto& behaviour = Spawn<Switch>();
      behaviour.requirementType = type;
      behaviour.qualityRequirement = level;
      behaviour.enableObjects = {target};
    });
    return target.ActiveSelf();
  };

  // The same call succeeds below once the device is an Android one: off handhelds even a matching
  // tier enables nothing.
  EXPECT_FALSE(enables(512, ExactMatch, Low));
  device->PlayAndroid();
  EXPECT_TRUE(enables(512, ExactMatch, Low));
  // 512 is the last value of the Low tier. 513 is already above it, so it fails ExactMatch but
  // passes MatchOrHigher.
  EXPECT_FALSE(enables(513, ExactMatch, Low));
  EXPECT_TRUE(enables(513, MatchOrHigher, Low));
  EXPECT_FALSE(enables(512, MatchOrHigher, High));
  EXPECT_TRUE(enables(512, MatchOrLower, High));
}

TEST_F(HubWidgetsTest, TheTierSetsTheBoolsOfAnAnimatorAndSwapsAMaterialOnlyWhenMet) {
  using Params = ldg::quality::LodgeAnimParamsForQuality;
  using Material = ldg::quality::LodgeMeshRendererMaterialForQuality;
  const auto plain = runtime::Material::Unlit(Color::White());
  const auto rich = runtime::Material::Unlit(Color::Black());
  device->PlayAndroid();
  // 2048 megabytes meet High and 512 do not. When unmet, the "Still" parameter is set instead of
  // "Glow", and the mesh keeps the material it had.
  for (const auto& [megabytes, isMet] : {std::pair{2048, true}, {512, false}}) {
    device->system.graphics.memoryMegabytes = megabytes;
    Ref<runtime::Animator> animator;
    Ref<runtime::MeshRenderer> mesh;
    Assemble([&] {
      Spawn<ldg::quality::LodgeAppAutoDetectQuality>();
      SceneObject& lamp = SceneObject::Create("Lamp");
      animator = lamp.AddComponent<runtime::Animator>();
      mesh = lamp.AddComponent<runtime::MeshRenderer>(nullptr, plain);
      auto& params = lamp.AddComponent<Params>();
      params.qualityRequirement = Params::QualityLevel::High;
      params.matchedParams = {"Glow"};
      params.unmatchedParams = {"Still"};
      auto& material = lamp.AddComponent<Material>();
      material.qualityRequirement = Material::QualityLevel::High;
      material.replacementMaterial = rich;
    });

    EXPECT_EQ(animator->GetBool("Glow"), isMet) << megabytes;
    EXPECT_EQ(animator->GetBool("Still"), !isMet) << megabytes;
    EXPECT_EQ(mesh->GetMaterial(), isMet ? rich : plain) << megabytes;
  }
}

TEST_F(HubWidgetsTest, TheModalWindowsAreMadeAFrameAfterTheStart) {
  using namespace hfi::core::platformdependent;
  const Ref<SceneObject> window =
      runtime::MakeTemplate([](SceneObject& parent) -> SceneObject& { return parent.CreateChild("Window"); });
  Ref<ldg::menus::LodgeModalInitializer> initializer;
  Assemble([&] {
    initializer = Spawn<ldg::menus::LodgeModalInitializer>();
    for (int count = 0; count < 2; ++count) {
      auto& instantiator = Spawn<PlatformDependentTransformInstantiator>();
      instantiator.Templates = {{PlatformUtil::CurrentPlatform(), {window}}};
      initializer->instantiators.emplace_back(instantiator);
    }
  });
  const auto made = [&] {
    return std::ranges::count_if(initializer->instantiators,
                                 [](const auto& each) { return each->Instantiated(); });
  };

  RunFrames();
  // One frame must pass with nothing made, and the next makes the windows of both instantiators
  // together.
  EXPECT_EQ(made(), 0);
  RunFrames();
  EXPECT_EQ(made(), 2);
}

}  // namespace
