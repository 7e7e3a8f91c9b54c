/*
 * Builds panel templates from the broadcast bundle when they are first asked for, and keeps them
 * by lower-case name. A panel's JSON text is read, built together with its picture, and wrapped in
 * a `SharedTemplate` that destroys the object with its last copy.
 */
#include "shell/broadcast/broadcast_content.h"

#include "runtime/assets/content_bundle.h"
#include "runtime/core/unicode.h"
#include "runtime/json/json.h"
#include "runtime/scene/templates.h"
#include "shell/screens/broadcast_screens.h"

namespace boardgames::src::broadcast {

namespace {

SharedTemplate MakePanelTemplate(runtime::ContentBundle& bundle, const std::string& name) {
  std::optional<shell::BroadcastPanel> panel;
  // An error while reading leaves `panel` empty, which ends in an empty template instead of an
  // exception for the caller.
  runtime::RunLogged([&] {
    const std::string description = bundle.LoadText(name + ".json").value_or("");
    panel = runtime::ReadJson<shell::BroadcastPanel>(description, runtime::JsonDialect::Wire);
  });
  if (!panel) return nullptr;

  const runtime::SpritePtr picture = panel->image ? bundle.LoadSprite(*panel->image) : nullptr;
  return SharedTemplate(runtime::MakeTemplate([&](SceneObject& parent) -> SceneObject& {
    return shell::BuildBroadcastPanel(parent, *panel, picture);
  }));
}

}  // namespace

SharedTemplate::SharedTemplate(SceneObject& made) : owner(std::make_shared<const Owner>(made)) {}

SharedTemplate::Owner::~Owner() { Destroy(made); }

SharedTemplate BroadcastContent::LoadTemplate(const std::string& name) {
  const Bundle bundle = BroadcastedAssets();
  if (!bundle) return nullptr;
  // The cache does not keep its bundle alive. Once that bundle is gone the lock gives null, which
  // cannot equal the live one, so the old templates are dropped.
  if (templates->source.lock() != bundle) {
    *templates = {bundle, {}};
  }

  // "MoreGamesPanel" is looked up as "moregamespanel.json".
  const std::string entry = runtime::unicode::ToLower(name);
  SharedTemplate& made = templates->byName[entry];
  // Also true for a template whose object has since been destroyed, so that one is built again. A
  // failed one is retried at each call.
  if (!made) {
    made = MakePanelTemplate(*bundle, entry);
  }
  return made;
}

}  // namespace boardgames::src::broadcast
