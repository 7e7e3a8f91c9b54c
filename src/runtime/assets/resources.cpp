/*
 * Finds assets by path, first among what code registered and then, for pictures, among files below
 * the assets folder. One static Store holds the registrations, the decoded sprites and the paths
 * already reported. Decoded sprites stay cached until UnloadUnused drops those that only the cache
 * holds, while templates and data are made on first load and then kept. Text is read from its file
 * on each load.
 */
#include "runtime/assets/resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>

#include "runtime/assets/image_codec.h"
#include "runtime/core/statics.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/scene/templates.h"

namespace runtime::Resources {
namespace {

namespace fs = std::filesystem;

// The order is the precedence: with both hero.svg and hero.png present, the path "hero" gives the
// SVG.
constexpr std::array<std::string_view, 3> kImageExtensions = {".svg", ".png", ".jpg"};
// The empty extension comes last, so "notes" tries notes.txt, then notes.json, then a file named
// exactly "notes". It is also what lets "notes.csv" be found by its full name.
constexpr std::array<std::string_view, 3> kTextExtensions = {".txt", ".json", ""};

template <class Value>
using ByPath = std::map<std::string, Value, std::less<>>;

struct Template {
  std::function<TreeBuilder> build;
  Ref<SceneObject> root;
};

// A null value means not made yet, so a `make` that returns null is called again on the next load.
struct DataAsset {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> value;
};

struct Store {
  ByPath<SpritePtr> loadedSprites;
  ByPath<SpritePtr> registeredSprites;
  // Holds paths as the caller gave them, for missing and damaged images alike.
  std::set<std::string, std::less<>> reportedImages;
  ByPath<Template> templates;
  std::map<std::type_index, ByPath<DataAsset>> data;
};

// Refuses each ".." component, even in "a/../b", which would stay inside the folder; a name such
// as "a..b" passes, because whole components are compared. A NUL is refused because system calls
// would end the path there.
std::optional<fs::path> Resolve(std::string_view path) {
  const fs::path relative(path);
  if (path.empty() || path.find('\0') != std::string_view::npos || relative.is_absolute() ||
      std::ranges::find(relative, "..") != relative.end()) {
    return std::nullopt;
  }
  return Application::AssetsPath() / relative;
}

std::optional<fs::path> FindFile(std::string_view path, std::span<const std::string_view> extensions) {
  for (const std::string_view extension : extensions) {
    auto file = Resolve(std::string(path).append(extension));
    std::error_code ignored;
    // With the error code, a file system error counts as no file instead of throwing.
    if (file && fs::is_regular_file(*file, ignored)) return file;
  }
  return std::nullopt;
}

void ReportOnce(std::string_view path, const std::string& problem) {
  if (Static<Store>().reportedImages.emplace(path).second) {
    Log::Error(problem);
  }
}

}  // namespace

SpritePtr LoadSprite(std::string_view path) {
  SpritePtr sprite = FindSprite(path);
  if (!sprite) {
    // For a damaged file FindSprite has already reported this path, so this message is then
    // dropped.
    ReportOnce(path, "The image " + std::string(path) + " is missing.");
  }
  return sprite;
}

SpritePtr FindSprite(std::string_view path) {
  auto& store = Static<Store>();
  // Registered sprites come first and so hide a file at the same path.
  for (const auto* sprites : {&store.registeredSprites, &store.loadedSprites}) {
    if (const auto found = sprites->find(path); found != sprites->end()) return found->second;
  }
  const auto file = FindFile(path, kImageExtensions);
  if (!file) return nullptr;

  // A file that cannot be read is decoded as empty bytes and so ends up reported as damaged.
  SpritePtr sprite = DecodeSprite(file->stem().string(), TryReadFile(*file).value_or(""));
  if (!sprite) {
    ReportOnce(path, "The image " + file->string() + " is damaged.");
  }
  // A null is cached too, so a damaged file is not decoded again. A missing file is not cached and
  // is looked for on each call.
  store.loadedSprites.emplace(path, sprite);
  return sprite;
}

std::vector<SpritePtr> LoadAllSprites(std::string_view path) {
  // The set gives the order by name and merges duplicates: a.svg and a.png in one folder yield a
  // single "a".
  std::set<std::string> paths;
  const std::string prefix = std::string(path) + '/';
  std::error_code ignored;
  // A refused or absent folder gives an iterator that is already at its end. Entries that are not
  // images are collected here too and drop out below, when FindSprite returns null for them.
  for (const auto& entry : fs::directory_iterator(Resolve(path).value_or(""), ignored)) {
    paths.insert(prefix + entry.path().stem().string());
  }
  for (const auto& [registered, sprite] : Static<Store>().registeredSprites) {
    if (registered.starts_with(prefix)) {
      paths.insert(registered);
    }
  }
  if (paths.empty()) {
    paths.emplace(path);
  }

  std::vector<SpritePtr> sprites;
  for (const std::string& member : paths) {
    if (SpritePtr sprite = FindSprite(member)) {
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

SpritePtr FindSubSprite(std::string_view sheet, std::string_view name) {
  for (SpritePtr& sprite : LoadAllSprites(sheet)) {
    if (name.empty() || sprite->Name() == name) return sprite;
  }
  return nullptr;
}

void RegisterSprite(std::string path, SpritePtr sprite) {
  Static<Store>().registeredSprites.insert_or_assign(std::move(path), std::move(sprite));
}

std::optional<std::string> LoadText(std::string_view path) {
  const auto file = FindFile(path, kTextExtensions);
  auto text = file ? TryReadFile(*file) : std::nullopt;
  if (text && text->starts_with(unicode::kByteOrderMark)) {
    text->erase(0, unicode::kByteOrderMark.size());
  }
  return text;
}

void RegisterTemplate(std::string path, std::function<TreeBuilder> build) {
  Template& entry = Static<Store>().templates[std::move(path)];
  // Registering a path again discards the root built by the old builder, so the next LoadTemplate
  // builds a new one.
  Destroy(entry.root);
  entry = {std::move(build), nullptr};
}

Ref<SceneObject> LoadTemplate(std::string_view path) {
  auto& templates = Static<Store>().templates;
  const auto found = templates.find(path);
  if (found == templates.end()) return nullptr;

  Template& entry = found->second;
  if (!entry.root) {
    // The reference to the entry stays valid even if the builder registers further templates,
    // since inserting into a map does not move its nodes.
    entry.root = MakeTemplate(entry.build);
  }
  return entry.root;
}

void detail::RegisterAsset(std::type_index type, std::string path,
                           std::function<std::shared_ptr<void>()> make) {
  // Registering again forgets the value already made. Holders of the old one keep it, and later
  // loads get a new one.
  Static<Store>().data[type].insert_or_assign(std::move(path), DataAsset{std::move(make), nullptr});
}

std::shared_ptr<void> detail::LoadAsset(std::type_index type, std::string_view path) {
  if (type == typeid(Sprite)) return FindSprite(path);
  // Text is not cached, so two loads of one path give two separate objects.
  if (type == typeid(TextAsset)) {
    auto text = LoadText(path);
    return text ? std::make_shared<TextAsset>(fs::path(path).stem().string(), std::move(*text)) : nullptr;
  }

  auto& assets = Static<Store>().data[type];
  const auto found = assets.find(path);
  if (found == assets.end()) return nullptr;
  DataAsset& asset = found->second;
  if (!asset.value) {
    asset.value = asset.make();
  }
  return asset.value;
}

std::shared_ptr<AssetRequest<int>> UnloadUnused() {
  return runtime::LoadAsync([] {
    // A count of 1 means that only the cache holds the sprite. Null entries count 0 and stay,
    // which keeps damaged files from being decoded again.
    return static_cast<int>(std::erase_if(Static<Store>().loadedSprites,
                                          [](const auto& entry) { return entry.second.use_count() == 1; }));
  });
}

}  // namespace runtime::Resources
