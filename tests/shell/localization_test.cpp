/*
 * Writes text files into a temporary asset folder, loads them with InitLocalization and checks the
 * texts that L then returns, including overrides from a broadcast and the fallback to English. The
 * fixture points the device at that folder and spawns the services the loader uses, so a test
 * ships its files first and starts a load afterwards. Later tests cover how a key is chosen by
 * device and by the input in use. Locale, texts and device are shared state, so the order of steps
 * within a test matters.
 */
#include "fixed_broadcast.h"
#include "foundation/text/l.h"
#include "input/event_system_builder.h"
#include "runtime/device/files.h"
#include "runtime/json/json.h"
#include "runtime/ui/label.h"
#include "serialization/session/session_provider.h"
#include "shell/localization/device_localizers.h"
#include "shell/localization/init_localization.h"
#include "shell/localization/text_bundle.h"
#include "storage/localization/localization_provider.h"
#include "storage/localization/text_localization.h"
#include "support/ui_test.h"

namespace {

using namespace Tessel::utils::localization;
using testing::ElementsAre, testing::Pair;
using TextLocalization::Locale;

class Localization : public UiTest {
 protected:
  Localization() {
    device->folders.assets = folder.Path();
    // Ship writes straight into this directory, so it has to exist before the first file.
    std::filesystem::create_directory(folder.Path() / "Localization");
    SpawnService<hfi::core::session::SessionProvider>();
    SpawnService<service::SqliteLocaleRepository>();
    provider = SpawnService<service::LocalizationProvider>();
  }

  void Ship(Locale locale, const std::string& texts) {
    // The file is named after its locale, as in "de_DE.txt"; shipping the same locale again
    // replaces it.
    runtime::ReplaceFile(folder.Path() / "Localization" / (ToString(locale) + ".txt"), texts);
  }

  /// A label whose other components are added by `dress`, before any of them wakes.
  static runtime::Label& MakeLabel(const std::function<void(SceneObject&)>& dress) {
    SceneObject& object = MakeRect(MakeCanvas(), "Label");
    auto& label = object.AddComponent<runtime::RichLabel>();
    Assemble([&] { dress(object); });
    return label;
  }

  Ref<service::LocalizationProvider> provider;
};

TEST_F(Localization, LinesAreSplitTrimmedAndOverridden) {
  // The byte order mark is dropped, and \r\n, \r and \n each end a line. Keys are trimmed and put
  // in lower case, so "A=new" replaces the value of "a" and keeps its place. A line is split at
  // its first equals sign, which leaves "1+1=2" whole, and a written \n becomes a real line break.
  EXPECT_THAT(InitLocalization::Parse("\xEF\xBB\xBF"
                                      "a=old\r\n\r\n Sum.Up = 1+1=2 \rno sign\nb=x\\ny\nA=new\nc="),
              ElementsAre(Pair("a", "new"), Pair("sum.up", "1+1=2"), Pair("b", "x\ny"), Pair("c", "")));
  // A line without an equals sign is logged and skipped; the lines after it are still read.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Malformed loc entry: 'no sign'"));
}

TEST_F(Localization, TheBroadcastIsAwaitedAndOverridesABuildFileWithoutAFinalLineEnd) {
  // The file has no final line end. Joined directly to the broadcast's text it would read
  // "last=Endegreeting=Servus" and spoil both entries.
  Ship(Locale::de_DE, "greeting=Hallo\nlast=Ende");
  auto& broadcast = SpawnService<FixedBroadcast>();
  const auto loading = Make<InitLocalization>(Locale::de_DE);
  Start(loading);
  // Nothing has been delivered yet, so the load must still be waiting after this time.
  EXPECT_FALSE(RunUntil([&] { return loading->Completed(); }, 1));

  broadcast.Deliver({{"de_DE.txt", "greeting=Servus"}, {"fr_FR.txt", "greeting=Salut"}});
  ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
  EXPECT_EQ(L::LT("greeting"), "Servus");
  // The broadcast replaces the keys it holds and leaves the others from the build's file in place.
  EXPECT_EQ(L::LT("last"), "Ende");

  Ship(Locale::fr_FR, "shipped=Oui");
  // With this off, the shipped French file is ignored and the texts come from the broadcast alone.
  provider->includeBuildLoc = false;
  RunToEnd(Make<InitLocalization>(Locale::fr_FR));
  EXPECT_EQ(L::LT("greeting"), "Salut");
  EXPECT_FALSE(L::Has("shipped"));
}

TEST_F(Localization, AMissingFileIsLoggedAndTheLocaleStillChangesWithTheEnglishTexts) {
  Ship(Locale::en_US, "generic.yes=Yes");
  RunToEnd(Make<InitLocalization>(Locale::ko_KR));
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_EQ(TextLocalization::CurrentLocale(), Locale::ko_KR);
  EXPECT_EQ(L::LT("generic.yes"), "Yes");
}

TEST_F(Localization, ATextBundleFallsBackToEnglishAndThenToItsToken) {
  TextLocalization::SetCurrentLocale(Locale::de_DE);
  // The current locale is German throughout. The text is taken from German, then English, then the
  // token; French alone is not used, so the third case gives "t".
  for (const auto& [json, text] : {std::pair(R"({"token":"t","bundle":{"en_US":"e","de_DE":"d"}})", "d"),
                                   {R"({"token":"t","bundle":{"fr_FR":"f","en_US":"e"}})", "e"},
                                   {R"({"token":"t","bundle":{"fr_FR":"f"}})", "t"},
                                   {R"({"token":"t"})", "t"}}) {
    EXPECT_EQ(runtime::ReadJson<TextBundle>(json, runtime::JsonDialect::Wire)->Text().ID(), text);
  }
}

TEST_F(Localization, KeysFollowTheDeviceAndTheInputInUse) {
  using hfi::core::platformdependent::QivPlatformUtil;
  // "go" has a variant for each kind of input and "stop" has none, so substituting "stop" gives
  // the key back unchanged.
  Ship(Locale::en_US, "go=Go\ngo.mouse=Click\ngo.touch=Tap\ngo.gamepad=Press\nstop=Stop");
  RunToEnd(Make<InitLocalization>(Locale::en_US));
  SpawnService<amber::UpdateManager>();
  hfi::core::input::BuildEventSystem().AddComponent<hfi::core::input::InputModuleTypeNotifier>();
  auto& substitutor = Spawn<InputTypeLocalizationSubstitutor>();
  const runtime::Label& swapped = MakeLabel([](SceneObject& object) {
    object.AddComponent<RichTextLocalizer>();
    auto& swapper = object.AddComponent<NotifiedInputTypeLocSwapper>();
    swapper.mouseOrTouchLoc = "go";
    swapper.gamepadLoc = "stop";
  });
  RunFrames(3);

  EXPECT_EQ(swapped.Text(), "Go");
  EXPECT_EQ(substitutor.Substitute("go"), "go.mouse");
  device->PlayPhone();
  EXPECT_EQ(substitutor.Substitute("go"), "go.touch");
  EXPECT_EQ(substitutor.Substitute("stop"), "stop");
  // The platform alone does not switch to gamepad keys; that happens once a key has been pressed.
  device->system.platform = runtime::RuntimePlatform::Switch;
  EXPECT_EQ(substitutor.Substitute("go"), "go.touch");
  Press(KeyCode::DownArrow);
  // The label follows the change of input by itself, but needs frames to notice it.
  RunFrames(2);
  EXPECT_EQ(substitutor.Substitute("go"), "go.gamepad");
  EXPECT_EQ(swapped.Text(), "Stop");

  for (const auto& [phoneKey, text] : {std::pair("go.touch", "Tap"), {"", "Go"}}) {
    const runtime::Label& label = MakeLabel([&](SceneObject& object) {
      auto& localizer = object.AddComponent<RichTextPlatformLocalizer>();
      localizer.defaultLocKey = "go";
      // The tablet's entry comes first, so taking the first one instead of matching the device
      // would show "Stop" on this phone.
      localizer.platformKeys = {{QivPlatformUtil::TABLET, "stop"}, {QivPlatformUtil::PHONE, phoneKey}};
    });
    EXPECT_EQ(label.Text(), text);
  }
}

}  // namespace
