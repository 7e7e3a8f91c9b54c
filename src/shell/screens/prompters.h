#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/vocabulary.h"
#include "theme/palette.h"

namespace hfi::core::prefabLookup {
class PrefabByFlavorLookup;
}

namespace shell {

/// The templates of a scene's prompts. A prompt gets the one that names most of its class and flavours, and
/// of equals the one added first. Each is built when it is first needed. The standard prompts are always
/// there, behind the table's own.
class PromptTable {
 public:
  /// Makes one template under `parent`, as `shell::Prompt` does, and returns its top object: the prompt's
  /// screen. Whatever else it makes, such as the templates of rows, is not.
  using Builder = std::function<SceneObject&(SceneObject& parent)>;

  /// The name sets the table's templates apart from those of other tables.
  explicit PromptTable(std::string name) : name(std::move(name)) {}

  /// For prompts of exactly this class that have all of these flavours, and none written with a "!".
  template <std::derived_from<IPrompt> PromptClass>
  PromptTable& Add(Builder build, Flavors flavors = {}) {
    flavors.insert(flavors.begin(), TypeOf<PromptClass>().ShortName());
    return AddForAnyClass(std::move(build), std::move(flavors));
  }
  PromptTable& AddForAnyClass(Builder build, Flavors flavors);

  std::shared_ptr<const hfi::core::prefabLookup::PrefabByFlavorLookup> MakeLookup() const;

 private:
  struct Entry {
    Builder build;
    Flavors flavors;
  };

  std::string name;
  std::vector<Entry> entries;
};

/// Where a scene shows its prompts that have no scope.
enum class Unscoped { WithMenus, BehindMenus };

/// A scene's four scopes, from back to front.
struct PromptScopes {
  ScopePtr menus;
  ScopePtr settings;
  ScopePtr popup;
  ScopePtr curtain;
  /// From back to front too.
  std::vector<Ref<hfi::core::ui::prompt::ScopedPrompter>> prompters;
};

/// Gives a scene its scopes, each with a canvas and a prompter that shows the table's templates. Only one set
/// may be active at a time.
PromptScopes BuildPrompters(SceneObject& parent, const PromptTable& table,
                            const theme::Palette& palette = theme::kLodge,
                            Unscoped unscoped = Unscoped::WithMenus);

/// Enters a prompt in the screen registry, shown by a real prompter. `makePrompt` also sets up whatever else
/// the prompt's behaviour needs.
void RegisterPromptScreen(const std::string& name, PromptTable table, std::function<PromptPtr()> makePrompt,
                          const theme::Palette& palette = theme::kLodge);

}  // namespace shell
