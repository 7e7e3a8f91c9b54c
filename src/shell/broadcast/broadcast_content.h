#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/vocabulary.h"

namespace runtime {
class ContentBundle;
}

namespace boardgames::src::broadcast {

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
  /// `BroadcastPanel`. Empty when there is none or it cannot be read.
  virtual Ref<SceneObject> LoadTemplate(const std::string& name);

 private:
  struct Templates {
    std::weak_ptr<runtime::ContentBundle> source;
    std::map<std::string, Ref<SceneObject>> byName;
  };

  Transient<Templates> templates;
};

}  // namespace boardgames::src::broadcast
