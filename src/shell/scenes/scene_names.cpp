/*
 * Keeps the three changeable names in one shared object and hands out references into it, so a
 * name assigned in one place is what later callers read.
 */
#include "shell/scenes/scene_names.h"

#include "runtime/core/statics.h"

namespace {

struct SettableNames {
  std::string menus = "Menus";
  std::string playmat = "Playmat";
  std::string playmatSolo = "Playmat_Solo";
};

}  // namespace

std::string& SceneNames::Menus() { return runtime::Static<SettableNames>().menus; }

std::string& SceneNames::Playmat() { return runtime::Static<SettableNames>().playmat; }

std::string& SceneNames::Playmat_Solo() { return runtime::Static<SettableNames>().playmatSolo; }
