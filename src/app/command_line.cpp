/*
 * Turns the arguments of either program into Options, or into an exit status once the parser has
 * printed something instead. The shared options are registered first and the drive tool's after
 * them. Parsing then writes straight into one Options object, partly through callbacks that
 * convert the text, so that object has to live until parsing is over.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/product.h"
#include "runtime/assets/texture.h"
#include "runtime/core/format.h"

namespace app {

namespace {

constexpr int kShortestSide = 100;

int ParseSide(std::string_view text) {
  // Text that gives no number is refused with the same message as a side out of range.
  const std::optional<int> side = runtime::ParseWhole<int>(text);
  if (!side || *side < kShortestSide || *side > runtime::Texture::kMaxSide) {
    // The limits are spelled out in this text, so a change to either constant has to be made here
    // too. Thrown from a callback during parsing, the error is caught in ParseCommandLine like the
    // parser's own.
    throw CLI::ValidationError("--size", "expected a width and a height from 100 to 8192, such as 1280x720");
  }
  return *side;
}

runtime::Resolution ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // "1280x720" splits into 1280 and 720. Without an x, find gives npos: the width takes the whole
  // text and the height is read from empty text.
  return {ParseSide(text.substr(0, cross)), ParseSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

void AddCommonOptions(CLI::App& parser, Options& options) {
  // Static because the --device callback looks names up here during parsing, after this function
  // has returned.
  static const std::map<std::string, DeviceClass> kDeviceClasses{
      {"phone", DeviceClass::Phone}, {"tablet", DeviceClass::Tablet}, {"desktop", DeviceClass::Desktop}};

  parser.set_version_flag("--version", Product().name + " " + Product().version);
  parser.add_option("--data-dir", "Keep saves, settings and caches in this folder")
      ->option_text("DIR")
      ->each([&](const std::string& folder) { options.dataFolder = folder; });
  // Made absolute while parsing, so that the path still holds if the working folder changes later.
  parser.add_option("--config", "Read this file in place of the packaged game.cfg")
      ->option_text("FILE")
      ->check(CLI::ExistingFile)
      ->each([&](const std::string& file) { options.configFile = std::filesystem::absolute(file); });
  parser.add_option("-t,--token", options.platformToken, "Credential Token from Platform")
      ->option_text("BASE64");
  parser.add_option("--size", "The size of the window")
      ->option_text("WxH")
      ->each([&](const std::string& size) { options.size = ParseSize(size); });
  parser.add_option("--device", "Lay the screens out for this kind of device")
      ->option_text("phone|tablet|desktop")
      ->check(CLI::IsMember(kDeviceClasses))
      ->each([&](const std::string& name) { options.deviceClass = kDeviceClasses.at(name); });
  parser.add_option("link", options.link, "A link to open the app with")->option_text("URL");
}

void AddDriveOptions(CLI::App& parser, Options& options) {
  parser.add_option("--seed", options.seed, "Make the app's random numbers repeatable")->option_text("N");
  // The check lets only "android" through, so the callback can ignore its argument.
  parser.add_option("--os", "Behave as on this system")
      ->option_text("android")
      ->check(CLI::IsMember({"android"}))
      ->each([&](const std::string&) { options.android = true; });
  parser.add_option("--language", "The language of the device, such as de")
      ->option_text("CODE")
      ->each([&](const std::string& code) { options.language = runtime::LanguageOfLocale(code); });
  parser.add_option("--assets", "Read the assets from this folder")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory)
      ->each([&](const std::string& folder) { options.assetsFolder = std::filesystem::absolute(folder); });
  parser.add_flag("--real-time", options.realTime, "Let frames keep to the wall clock, as in the window");
  parser.footer("Reads one command a line from standard input; \"help\" lists them.");
}

}  // namespace

std::variant<Options, int> ParseCommandLine(Program program, int count, const char* const* arguments) {
  const bool drives = program == Program::Drive;
  CLI::App parser(drives ? "Runs Game Lodge without a display, driven by commands."
                         : "Game Lodge: your board games, their companions and the people you play with.",
                  drives ? "lodge-drive" : "lodge");
  Options options;
  AddCommonOptions(parser, options);
  // Kept because firstScene has a default: only the option itself can tell whether a scene was
  // asked for.
  CLI::Option* scene =
      parser.add_option("--scene", options.firstScene, "Start in this scene")->option_text("NAME");
  if (drives) {
    AddDriveOptions(parser, options);
  } else {
    // A developer's option, which the players' help leaves out.
    scene->group("");
  }

  try {
    parser.parse(count, arguments);
  } catch (const CLI::ParseError& error) {
    // Prints help, the version or the mistake, and gives 0 for the first two and another status
    // for a mistake.
    return parser.exit(error);
  }
  // A scene that was asked for wins: "--os android" starts in ObbLoader, but "--os android --scene
  // Main" starts in Main.
  if (options.android && scene->empty()) {
    options.firstScene = kObbLoaderScene;
  }
  return options;
}

}  // namespace app
