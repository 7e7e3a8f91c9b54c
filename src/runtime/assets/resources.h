#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "runtime/assets/asset_request.h"
#include "runtime/assets/sprite.h"
#include "runtime/core/ref.h"

namespace runtime {
class SceneObject;
}

/// What ships with the app, by path: files below the assets folder, named without their extension, and the
/// templates and data that modules register. A path that leaves the folder names nothing.
namespace runtime::Resources {

/// An .svg, .png or .jpg file, or a registered sprite. A missing or damaged one gives null and is logged
/// once.
SpritePtr LoadSprite(std::string_view path);
/// The same for callers that expect some pictures not to exist: only a damaged one is logged.
SpritePtr FindSprite(std::string_view path);
/// A folder is a sheet: this gives its sprites in order of name, or else the one sprite at the path.
std::vector<SpritePtr> LoadAllSprites(std::string_view path);
/// The sheet's sprite of that name, or its first for an empty name. Null, and no error, when there is none.
SpritePtr FindSubSprite(std::string_view sheet, std::string_view name);
/// For pictures that code paints.
void RegisterSprite(std::string path, SpritePtr sprite);

/// A .txt or .json file, or one named with its extension. A byte-order mark is dropped.
std::optional<std::string> LoadText(std::string_view path);

/// `build` runs when the template is first loaded.
void RegisterTemplate(std::string path, std::function<SceneObject&(SceneObject& parent)> build);
/// Empty when nothing is registered at the path.
Ref<SceneObject> LoadTemplate(std::string_view path);

namespace detail {
void RegisterAsset(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path);
}  // namespace detail

/// Data with an identity: `make` runs once, and every load of a T at that path gives its result.
template <class T>
void RegisterAsset(std::string path, std::function<std::shared_ptr<T>()> make) {
  detail::RegisterAsset(typeid(T), std::move(path), std::move(make));
}

/// A `Ref` for a template (`SceneObject`); a shared pointer for a `Sprite`, a `TextAsset` or registered data.
/// Empty, and no error, when there is none.
template <class T>
auto Load(std::string_view path) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return LoadTemplate(path);
  } else {
    return std::static_pointer_cast<T>(detail::LoadAsset(typeid(T), path));
  }
}

template <class T>
auto LoadAsync(std::string path) {
  return runtime::LoadAsync([path = std::move(path)] { return Load<T>(path); });
}

/// Frees, in the next frame, the pictures that nothing holds any more. The result is their number.
std::shared_ptr<AssetRequest<int>> UnloadUnused();

}  // namespace runtime::Resources
