/*
 * Shares a picture with a text by writing the picture to a PNG file and passing its path to the
 * device. The public methods start a routine, which picks a path, encodes, writes and then shares.
 * The screenshot routine first waits for the frame to end and shrinks a large capture, while a
 * given texture is written at its own size.
 */
#include "companions/framework/services/twitter_plugin.h"

#include <fmt/format.h>

#include "engine/files/hfi_file_io.h"
#include "engine/files/paths.h"
#include "runtime/assets/image_codec.h"
#include "runtime/core/random.h"
#include "runtime/device/device.h"
#include "runtime/render/screen_capture.h"

namespace companions {
namespace {

namespace File = hfi::core::fileio::HFIFileIO::File;

constexpr int kLargestWidth = 1024;
constexpr int kLargestHeight = 768;

void Say(const std::string& message) { Log::Info("[TwitterPlugin] " + message); }

// The number is random and not checked against existing files, so two shares can land on the same
// path.
std::string NewImagePath() {
  return Paths::AppDataPath(fmt::format("screenshot{}.png", runtime::Random::Range(0, 100'000)));
}

runtime::TexturePtr TakeScreenshot() {
  runtime::TexturePtr screen = runtime::CaptureScreen();
  if (screen->Width() <= kLargestWidth && screen->Height() <= kLargestHeight) return screen;

  int width = kLargestWidth;
  // Multiplying before dividing keeps the ratio in integer arithmetic. A 1920x1080 screen becomes
  // 1024x576. At 1400x1100 the height would be 804, over the limit, so the result is 977x768.
  int height = kLargestWidth * screen->Height() / screen->Width();
  // A screen taller than it is wide would grow at a width of 1024, so its height is what shrinks it.
  if (height > kLargestHeight) {
    height = kLargestHeight;
    width = kLargestHeight * screen->Width() / screen->Height();
  }
  Say(fmt::format("Rescaling: {}x{}", width, height));
  return runtime::ScaleImage(*screen, width, height);
}

void Share(const std::string& imagePath, const std::string& text) {
  Say("Image exists continuing...");
  runtime::Device::Current().Share({.title = "", .text = text, .image = imagePath});
}

}  // namespace

void TwitterPlugin::ComposeTweet(const std::string& initialText, const std::string& url) const {
  Say(fmt::format("Sending tweet: {} url: {} , img: ", initialText, url));
}

void TwitterPlugin::ComposeTweetWithScreenshot(std::string initialText, const std::string& /*url*/) {
  StartRoutine(DoTweetWithScreenshot(std::move(initialText)));
}

void TwitterPlugin::ComposeTweetWithTexture(runtime::TexturePtr texture, std::string initialText,
                                            const std::string& /*url*/) {
  StartRoutine(DoTweetWithTexture(std::move(texture), std::move(initialText)));
}

Routine TwitterPlugin::DoTweetWithScreenshot(std::string text) {
  Say("Starting tweet.");
  const std::string path = NewImagePath();
  Say("Image Path:" + path);

  // The capture waits for the end of the frame, when everything in it has been drawn.
  co_yield WaitForEndOfFrame();
  const std::string png = runtime::EncodePng(*TakeScreenshot());
  Say(fmt::format("Writing PNG to disk. Size:{}", png.size()));
  File::WriteAllBytes(path, png);
  Say("TakeScreenShot done!");
  // Only the path is handed over, so the file has to be written before this call.
  Share(path, text);
}

Routine TwitterPlugin::DoTweetWithTexture(runtime::TexturePtr texture, std::string text) {
  const std::string path = NewImagePath();
  File::WriteAllBytes(path, runtime::EncodePng(*texture));
  Share(path, text);
  // Nothing here waits, and this statement is what makes the function a coroutine.
  co_return;
}

}  // namespace companions
