/*
 * Turns a table of prompt templates into a lookup, and gives a scene a canvas, a loader and a
 * prompter for each of its scopes. The prompters of one scene share a single lookup and differ in
 * their scope and sorting order. A registered prompt screen runs the same path: it builds the
 * prompters, then displays a fresh prompt without a scope.
 */
#include "shell/screens/prompters.h"

#include <fmt/ranges.h>

#include "content/prefabs/prefab_loader.h"
#include "shell/prompts/generic_prompter.h"
#include "shell/screens/orders.h"
#include "shell/screens/preview.h"
#include "shell/screens/standard_prompts.h"
#include "theme/kit.h"
#include "theme/screen_registry.h"

namespace shell {

using hfi::core::prefabLookup::PrefabByFlavorLoader, hfi::core::prefabLookup::PrefabByFlavorLookup;
using hfi::core::ui::prompt::GenericPrompter;

PromptTable& PromptTable::AddForAnyClass(Builder build, Flavors flavors) {
  entries.push_back({std::move(build), std::move(flavors)});
  return *this;
}

std::shared_ptr<const PrefabByFlavorLookup> PromptTable::MakeLookup() const {
  // Works on a copy, so the table stays as it was and can be built from again. The standard
  // prompts are appended to it, which lets the table's own entry win against an equal one.
  PromptTable complete = *this;
  AddStandardPrompts(complete);

  auto lookup = std::make_shared<PrefabByFlavorLookup>();
  for (const Entry& entry : complete.entries) {
    // The running count keeps paths apart when two entries have the same flavours, as when a table
    // replaces a standard prompt.
    const std::string path =
        fmt::format("prompts/{}/{} {}", name, lookup->EntryCount(), fmt::join(entry.flavors, " "));
    lookup->Add(path, entry.flavors, entry.build);
  }
  return lookup;
}

PromptScopes BuildPrompters(SceneObject& parent, const PromptTable& table, const theme::Palette& palette,
                            Unscoped unscoped) {
  const auto lookup = table.MakeLookup();
  PromptScopes scopes;
  const auto addScope = [&](const std::string& name, int order) {
    const theme::Box canvas = theme::ScreenCanvas(parent, name + "Prompts", order).InPalette(palette);
    canvas.Object().SetTag(Finder::TAG);
    canvas.Add<PrefabByFlavorLoader>().byFlavorLookup = lookup;
    auto& prompter = canvas.Add<GenericPrompter>();
    scopes.prompters.emplace_back(prompter);
    return prompter.scopes.emplace_back(std::make_shared<ModalScope>(name, order));
  };

  if (unscoped == Unscoped::BehindMenus) {
    addScope("Screen", Orders::kUnscopedPrompts);
  }
  scopes.menus = addScope("Menu", Orders::kMenuPrompts);
  scopes.settings = addScope("Settings", Orders::kSettingsPrompts);
  scopes.popup = addScope("Popup", Orders::kPopupPrompts);
  scopes.curtain = addScope("Curtain", Orders::kCurtainPrompts);
  // The rearmost prompter takes the prompts without a scope: "Screen" at order 10 with
  // BehindMenus, otherwise "Menu" at order 20. At least one scope has been added by now, so
  // front() is valid.
  scopes.prompters.front()->allowNoScope = true;
  return scopes;
}

void RegisterPromptScreen(const std::string& name, PromptTable table, std::function<PromptPtr()> makePrompt,
                          const theme::Palette& palette) {
  // The palette is captured by reference and has to outlive the registration.
  theme::Screens::Register(
      name,
      [table = std::move(table), &palette](theme::Box canvas) {
        SceneObject& stage = *canvas.InPalette(palette).Object().Parent();
        AddPreviewServices(stage);
        BuildPrompters(stage, table, palette);
      },
      [makePrompt = std::move(makePrompt)] {
        CommandUtil::Execute(Display(ModalScope::None, makePrompt()));
        return WaitFrames(1);
      });
}

}  // namespace shell
