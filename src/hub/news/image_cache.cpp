/*
 * Finds which tile pictures shipped with the app and keeps the others as files, with a preference
 * listing their names. FindUnshipped gives the texts of pictures without a shipped sprite,
 * KeepOnly takes such texts, brings folder and list in line with them and returns what is still to
 * be fetched, and DownloadTextBundleImages fetches such a list. FileNameOf ties these together:
 * the list, the deletions and the downloads all use the name it makes from a text, so they agree
 * on which file belongs to which picture.
 */
#include "hub/news/image_cache.h"

#include <algorithm>
#include <sstream>

#include "content/loading/loader.h"
#include "engine/app/hfi_application.h"
#include "engine/files/hfi_file_io.h"
#include "foundation/logging/debug.h"
#include "foundation/util/list_util.h"
#include "foundation/util/string_util.h"
#include "hub/news/tile_builder.h"
#include "runtime/assets/image_codec.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/net/http.h"
#include "storage/settings/prefs.h"

namespace hfi::core::quillBytes {

namespace {

namespace Directory = fileio::HFIFileIO::Directory;
namespace File = fileio::HFIFileIO::File;
using runtime::Format, runtime::SpritePtr, runtime::Task;
using Utils::ListUtil::Contains;

std::string SpriteNameFor(const std::string& imageType) {
  if (imageType == layoutHorizontal) return spriteNameHorizontal;
  if (imageType == layoutVertical) return spriteNameVertical;
  if (imageType == layoutRectangle) return spriteNameRectangle;
  return spriteNameDefault;
}

std::optional<std::string> FileNameOrWarn(const std::string& imageText) {
  auto name = ImageCache::FileNameOf(imageText);
  if (!name) {
    Logging::Debug::LogWarning("Skipping QuillBytes image \"" + imageText + "\": it is no usable file name.");
  }
  return name;
}

/// None for bytes that are no picture.
std::optional<std::string> ToPng(const std::string& bytes) {
  const runtime::TexturePtr picture = runtime::DecodeImage(bytes);
  return picture ? std::optional(runtime::EncodePng(*picture)) : std::nullopt;
}

void LogFailedDownload(const std::string& url, const std::string& error) {
  Logging::Debug::LogError(Format("Had a problem loading image from {0}, error: {1}", url, error));
}

}  // namespace

// The parameters are taken by value because the task outlives the call's temporaries: it suspends
// at each load and still needs them afterwards.
Task<SpritePtr> FindShippedSprite(std::vector<std::string> assets, std::string spriteName,
                                  std::string nameFormat) {
  for (const std::string& asset : assets) {
    if (SpritePtr sprite = co_await Loader::LoadSpriteAsync(asset, Format(nameFormat, asset, spriteName)))
      co_return sprite;
  }
  co_return nullptr;
}

namespace ImageCache {

std::string FolderName(const std::string& stem) {
  const std::string suffix = Prefs().SettingNamespace.Get();
  // With the namespace "beta", "Images" becomes "Images_beta"; without one the stem stays as it
  // is.
  return suffix.empty() ? stem : stem + "_" + suffix;
}

std::string FolderPath(const std::string& folderName) {
  return Engine::HFI::HFIApplication::persistentDataPath() + "/" + folderName;
}

std::optional<std::string> FileNameOf(std::string_view imageText) {
  const auto isUnsafe = [](char32_t character) {
    // The comma separates the names in the stored list, so a name containing one would be read
    // back as two.
    return character == '\\' || character == ',' || runtime::unicode::IsControl(character);
  };
  if (imageText.empty() || imageText == "." || imageText == "..") return std::nullopt;
  if (std::ranges::any_of(runtime::unicode::ToUtf32(imageText), isUnsafe)) return std::nullopt;
  // Keeps the file directly in the folder, without subfolders: "news/a.png" becomes "news-a.png".
  return Utils::StringUtil::Replace(imageText, "/", "-");
}

std::vector<std::string> ListedFiles() {
  std::vector<std::string> names;
  std::istringstream list(Prefs().CurrentDownloadedQuillByteImages.Get());
  // An empty preference gives no names, and empty entries between commas are dropped, because
  // FileNameOf refuses an empty text.
  for (std::string name; std::getline(list, name, ',');) {
    // What is listed gets deleted some day, so it has to be a name that the cache could have made.
    if (FileNameOf(name) == name) {
      names.push_back(name);
    }
  }
  return names;
}

Task<std::vector<std::string>> FindUnshipped(std::vector<QuillByteImageData> images) {
  std::vector<std::string> texts;
  for (const auto& [type, image] : images) {
    const std::string token = image->ImageToken();
    const std::vector assets{Format(primaryImageFilePattern, token),
                             Format(alternateImageFilePattern, token)};
    // A picture without a token has no asset to look for, so it counts as unshipped without a
    // search.
    if (token.empty() || !co_await FindShippedSprite(assets, SpriteNameFor(type))) {
      texts.push_back(image->ImageLocalizedText());
    }
  }
  co_return texts;
}

// With "a.png,b.png" listed and the texts "b.png" and "c.png", a.png is deleted, the list becomes
// "b.png,c.png", and c.png is returned, along with b.png if its file is missing.
std::vector<std::string> KeepOnly(const std::vector<std::string>& imageTexts, const std::string& folderName) {
  const std::string folder = FolderPath(folderName) + "/";
  const std::vector<std::string> listed = ListedFiles();
  std::vector<std::string> inUse;
  std::vector<std::string> toDownload;
  for (const std::string& text : imageTexts) {
    const auto name = FileNameOrWarn(text);
    // Two texts that give the same name share one file, so only the first is listed and
    // downloaded.
    if (!name || Contains(inUse, *name)) continue;
    inUse.push_back(*name);
    // A file counts as present only if it is also listed; one that merely lies in the folder is
    // downloaded again.
    if (!Contains(listed, *name) || !File::Exists(folder + *name)) {
      toDownload.push_back(text);
    }
  }

  // A disk that refuses costs the pictures, but not the news.
  runtime::RunLogged([&] { Directory::CreateDirectory(folder); });
  for (const std::string& name : listed) {
    if (!Contains(inUse, name) && File::Exists(folder + name)) {
      runtime::RunLogged([&] { File::Delete(folder + name); });
    }
  }
  runtime::RunLogged(
      [&] { Prefs().CurrentDownloadedQuillByteImages.Set(Utils::StringUtil::JoinString(inUse, ",")); });
  // These names are already listed although their files do not exist yet. If a download never
  // finishes, the next call finds the file missing and returns its text again.
  return toDownload;
}

}  // namespace ImageCache

Routine DownloadTextBundleImages::execute() {
  for (const std::string& imageText : imageNames) {
    // Waits for each download to end before starting the next. A failure ends only the inner
    // routine, so the loop goes on.
    co_yield download(imageText);
  }
}

Routine DownloadTextBundleImages::download(std::string imageText) {
  const auto name = FileNameOrWarn(imageText);
  if (!name) co_return;

  // The address uses the text with its slashes, while the file on disk uses the flattened name.
  const std::string url = Format(Prefs().QuillBytesImageURL.Get(), client) + "/" + imageText;
  const auto transfer = std::make_shared<runtime::HttpTransfer>(runtime::HttpRequest{.url = url});
  co_yield transfer;
  if (const auto& error = transfer->Response().error) {
    LogFailedDownload(url, *error);
    co_return;
  }

  // Converting a picture takes several frames' time, and the shelves are already on screen.
  const auto converting =
      runtime::RunInBackground([bytes = transfer->Response().body] { return ToPng(bytes); });
  co_yield converting;
  if (const auto& png = converting.Result()) {
    // The content is PNG whatever ending the name has. The folder is not created here; KeepOnly
    // does that.
    File::WriteAllBytes(ImageCache::FolderPath(imageFolderName) + "/" + *name, *png);
  } else {
    LogFailedDownload(url, "The answer is not a picture.");
  }
}

}  // namespace hfi::core::quillBytes
