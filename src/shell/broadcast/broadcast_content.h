#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "runtime/vocabulary.h"

namespace runtime {
class ContentBundle;
}

namespace boardgames::src::broadcast {

/// A panel template shared by those who show it: the last copy to let go destroys it. Panels already made
/// from it live on.
class SharedTemplate {
 public:
  SharedTemplate() = default;
  SharedTemplate(std::nullptr_t) {}
  explicit SharedTemplate(SceneObject& made);

  /// Empty when there is none, or it is gone.
  Ref<SceneObject> Target() const { return owner ? owner->made : nullptr; }
  SceneObject& operator*() const { return *Target(); }
  explicit operator bool() const { return static_cast<bool>(Target()); }

 private:
  struct Owner {
    explicit Owner(SceneObject& made) : made(made) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    Ref<SceneObject> made;
  };

  std::shared_ptr<const Owner> owner;
};

/// What the publisher sends to installed apps between updates, as the shell sees it. The provider that
/// downloads it derives from this.
class BroadcastContent : public Component {
 public:
  using Bundle = std::shared_ptr<runtime::ContentBundle>;

  /// Whether `BroadcastedAssets` is final.
  virtual bool InitializedAssets() const = 0;
  /// Null until it has loaded.
  virtual Bundle BroadcastedAssets() const = 0;
  /// Whether `BroadcastedLoc` is final. Start-up waits for this without a limit.
  virtual bool InitializedLoc() const = 0;
  /// Holds a "<locale>.txt" for each locale whose texts it overrides; may be null.
  virtual Bundle BroadcastedLoc() const = 0;

  /// The template of the panel that the assets describe under this name, in whatever case: see
  /// `BroadcastPanel`. Empty when there is none or it cannot be read. Each is made once per bundle; when the
  /// bundle is replaced, those of the old one last as long as someone keeps a copy.
  virtual SharedTemplate LoadTemplate(const std::string& name);

 private:
  struct Templates {
    std::weak_ptr<runtime::ContentBundle> source;
    std::map<std::string, SharedTemplate> byName;
  };

  Transient<Templates> templates;
};

}  // namespace boardgames::src::broadcast
