#include "hub/news/image_renderers.h"

#include "foundation/logging/debug.h"
#include "foundation/util/list_util.h"
#include "hub/news/provider.h"
#include "runtime/assets/image_codec.h"
#include "runtime/core/format.h"
#include "runtime/device/files.h"

namespace hfi::core::quillBytes {

namespace {

using runtime::Format, runtime::SpritePtr;

/// Null for a picture that is not listed, and with an error for one that is listed but cannot be read.
SpritePtr LoadCached(const std::string& imageText, const std::vector<std::string>& listed,
                     const std::string& folder, const std::string& noun) {
  const auto name = ImageCache::FileNameOf(imageText);
  if (!name || !Utils::ListUtil::Contains(listed, *name)) return nullptr;

  const std::string path = ImageCache::FolderPath(ImageCache::FolderName(folder)) + "/" + *name;
  const auto bytes = runtime::TryReadFile(path);
  SpritePtr sprite = bytes ? runtime::DecodeSprite(*name, *bytes) : nullptr;
  if (!sprite) {
    Logging::Debug::LogError("Failed to find " + noun + " image " + path + ".");
  }
  return sprite;
}

}  // namespace

void QuillByteImageRenderer::dirtyUpdate() {
  // Being enabled again also leads here, and is no reason to decode the file again.
  const std::pair wanted{Model()->ImageToken(), Model()->ImageLocalizedText()};
  if (image && (std::exchange(drawn, wanted) != wanted || !image->GetSprite())) {
    updateImage();
  }
}

runtime::Task<> QuillByteImageRenderer::updateImage() {
  const unsigned redraw = ++redraws;
  const std::string token = Model()->ImageToken();

  SpritePtr sprite;
  if (!token.empty()) {
    sprite = co_await FindShippedSprite(
        {Format(primaryImageFilePattern, token), Format(alternateImageFilePattern, token)}, spriteName);
  }
  if (redraw != redraws) co_return;
  image->SetSprite(
      sprite ? sprite
             : LoadCached(Model()->ImageLocalizedText(), cachedImages, ImageCache::kFolder, "QuillByte"));
}

void QuillBytesImageRenderer::onEnable() {
  if (Model() && image && !image->GetSprite()) {
    modelChanged();
  }
}

void QuillBytesImageRenderer::dataChanged() {
  // A tile may have a picture for the chosen layout and none of its own, and so bring no model.
  if (!image || imageOverrideType.empty() || Data()->Has<TextBundleImageData>()) return;
  const auto images = Data()->TryGetOne<QuillByteMultiImageData>();
  if (const auto picture = images ? images->Find(imageOverrideType) : nullptr) {
    show(picture);
  }
}

void QuillBytesImageRenderer::modelChanged() {
  if (!image) return;
  std::shared_ptr<TextBundleImageData> chosen;
  if (!imageOverrideType.empty()) {
    chosen = Model()->GetOne<QuillByteMultiImageData>()->Find(imageOverrideType);
  }
  // Without a provider nothing fills the cache, which is a mistake in the scene.
  Finder::FindOrThrow<QuillBytesProvider>();
  show(chosen ? chosen : Model());
}

runtime::Task<> QuillBytesImageRenderer::show(std::shared_ptr<TextBundleImageData> picture) {
  const unsigned redraw = ++redraws;
  const std::string text = picture->ImageLocalizedText();
  const SpritePtr sprite = co_await FindShippedSprite(
      {Format(imageFilePattern, picture->ImageToken()), Format(imageFilePattern, text)}, spriteName,
      SPRITENAMEFORMAT);
  if (redraw != redraws) co_return;
  image->SetSprite(sprite ? sprite : LoadCached(text, cachedImages, rawImageDirectory, "MOTD"));
}

}  // namespace hfi::core::quillBytes
