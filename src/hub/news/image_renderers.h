#pragma once

#include "data/subscriptions/subscriber.h"
#include "hub/news/image_cache.h"
#include "runtime/ui/widgets/image.h"

namespace hfi::core::quillBytes {

/// Shows a tile's own picture, and follows changes to it: the shipped one if there is one, else the cached.
class QuillByteImageRenderer : public VersionedSubscriber<TextBundleImageData> {
 public:
  Ref<runtime::Image> image;
  std::string primaryImageFilePattern = quillBytes::primaryImageFilePattern;
  std::string alternateImageFilePattern = quillBytes::alternateImageFilePattern;
  std::string spriteName = spriteNameDefault;

 private:
  void start() override { cachedImages = ImageCache::ListedFiles(); }
  void dirtyUpdate() override;
  runtime::Task<> updateImage();

  std::vector<std::string> cachedImages;
  /// The token and the text of the latest redraw.
  std::pair<std::string, std::string> drawn;
  unsigned redraws = 0;
};

/// Shows a tile's picture for a chosen layout, or else its own. The scene needs a `QuillBytesProvider`.
class QuillBytesImageRenderer : public Subscriber<TextBundleImageData> {
 public:
  /// The asset's name, and then `spriteName`.
  static constexpr const char* SPRITENAMEFORMAT = "{0}_{1}";

  Ref<runtime::Image> image;
  /// A layout, in any case. When set, the tile must have a `QuillByteMultiImageData`.
  std::string imageOverrideType;
  /// Tried with the picture's token, and then with its text.
  std::string imageFilePattern = "{0}";
  std::string spriteName = "default";
  std::string rawImageDirectory = ImageCache::kFolder;

 private:
  void start() override { cachedImages = ImageCache::ListedFiles(); }
  void onEnable() override;
  void dataChanged() override;
  void modelChanged() override;
  runtime::Task<> show(std::shared_ptr<TextBundleImageData> picture);

  std::vector<std::string> cachedImages;
  unsigned redraws = 0;
};

}  // namespace hfi::core::quillBytes
