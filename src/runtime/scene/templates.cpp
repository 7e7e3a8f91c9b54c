/*
 * Makes trees under the world's inactive template root, where components do not wake.
 */
#include "runtime/scene/templates.h"

#include <map>

#include "runtime/scene/world.h"

namespace runtime {
namespace {

struct Templates {
  std::map<TreeBuilder*, Ref<SceneObject>> byBuilder;
};

}  // namespace

SceneObject& MakeTemplate(const std::function<TreeBuilder>& build) {
  return build(World::Get().TemplateRoot());
}

SceneObject& TemplateOf(TreeBuilder* build) {
  // A map reference survives insertions by nested builders. A destroyed template reads as empty
  // and is made again.
  Ref<SceneObject>& made = Static<Templates>().byBuilder[build];
  if (!made) made = MakeTemplate(build);
  return *made;
}

bool IsTemplate(const SceneObject& object) { return object.IsChildOf(World::Get().TemplateRoot()); }

}  // namespace runtime
