#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"
#include "hub/news/tile_data.h"
#include "runtime/assets/sprite.h"
#include "runtime/core/task.h"

namespace hfi::core::quillBytes {

/// The assets in which a picture may have shipped; "{0}" is its token.
inline constexpr const char* primaryImageFilePattern = "{0}_quillbyte_png";
inline constexpr const char* alternateImageFilePattern = "{0}_cardimages_png";
/// The sprites of a shipped picture, by the layout that it was cut for; "Default" for any other.
inline constexpr const char* spriteNameHorizontal = "Tile_Horizontal";
inline constexpr const char* spriteNameVertical = "Tile_Vertical";
inline constexpr const char* spriteNameRectangle = "Tile_Rectangle";
inline constexpr const char* spriteNameDefault = "Default";
/// The asset's name, and then the sprite's.
inline constexpr const char* spriteNameFormat = "{0}_{1}";

/// The sprite "<asset>_<spriteName>", as `nameFormat` puts them together, of the first of these assets that
/// has it; null when none does.
runtime::Task<runtime::SpritePtr> FindShippedSprite(std::vector<std::string> assets, std::string spriteName,
                                                    std::string nameFormat = spriteNameFormat);

/// The tiles' pictures as PNG files in the data folder, and the preference that lists them. A picture is
/// known by its text, which is its path on the image server.
namespace ImageCache {

inline constexpr const char* kFolder = "Images";

/// With the setting namespace appended, if there is one.
std::string FolderName(const std::string& stem = kFolder);
std::string FolderPath(const std::string& folderName);

/// None for a text that would not make the name of a file in the folder, or would break the list.
std::optional<std::string> FileNameOf(std::string_view imageText);
/// A listed file may be missing: it is listed before it is downloaded.
std::vector<std::string> ListedFiles();

/// The texts of the pictures that did not ship with the app.
runtime::Task<std::vector<std::string>> FindUnshipped(std::vector<QuillByteImageData> images);
/// Lists these pictures, deletes the other listed files, and gives those that have yet to be downloaded.
std::vector<std::string> KeepOnly(const std::vector<std::string>& imageTexts, const std::string& folderName);

}  // namespace ImageCache

/// Downloads pictures into the cache, one at a time. One that fails is logged and the next follows.
class DownloadTextBundleImages : public Command {
 public:
  DownloadTextBundleImages(std::string client, std::vector<std::string> imageNames,
                           std::string imageFolderName)
      : client(std::move(client)),
        imageNames(std::move(imageNames)),
        imageFolderName(std::move(imageFolderName)) {}

 private:
  Routine execute() override;
  Routine download(std::string imageText);

  std::string client;
  std::vector<std::string> imageNames;
  std::string imageFolderName;
};

}  // namespace hfi::core::quillBytes
