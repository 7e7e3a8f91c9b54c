/*
 * Each renderer asks its model for a name or text, and puts the resulting sprite or string into
 * the component beside it. The image renderers differ in whether the model's name completes the
 * asset path, the sprite name or both.
 */
#include "hub/widgets/subscriber_renderers.h"

#include "content/loading/loader.h"
#include "foundation/util/string_util.h"

namespace boardgames::data {

void BasicImage::SetImage(std::string image) {
  imageString = std::move(image);
  // Marked after the assignment, so that whatever reacts reads the new name.
  markDirty();
}

}  // namespace boardgames::data

namespace boardgames::dataRenderers {

using runtime::Format, runtime::Image, runtime::Label;

void SubscriberImageRenderer::dirtyUpdate() {
  GetComponent<Image>()->SetSprite(
      Loader::LoadSprite(Format(assetPathFormat, Model()->ImageName()), "", this));
}

void SubscriberAtlasImageRenderer::dirtyUpdate() {
  // The sheet is fixed here and the name picks the sprite: "icon_{0}" with "rook" looks for
  // "icon_rook" in atlasName.
  const std::string spriteName = Format(spriteNameFormat, Model()->ImageName());
  const runtime::SpritePtr sprite = Loader::LoadSprite(atlasName, spriteName, this);
  if (!sprite) {
    Log::Warning("No sprite found at path " + spriteName);
  }
  // A missing sprite is set as well, so the previous model's picture does not stay up.
  GetComponent<Image>()->SetSprite(sprite);
}

void SubscriberBasicCropImageRenderer::dirtyUpdate() {
  GetComponent<Image>()->SetSprite(Loader::LoadSprite(
      Format(assetPathFormat, Model()->ImageName()), Format(cropNameFormat, Model()->CropImageName()), this));
}

void SubscriberNameRenderer::dirtyUpdate() { GetComponent<Label>()->SetText(Model()->Name()); }

// Clearing has to happen here, because dirtyUpdate returns without touching the label when the
// description is empty, and the old text would remain.
void SubscriberDescriptionRenderer::dataChanged() { GetComponent<Label>()->SetText(""); }

void SubscriberDescriptionRenderer::dirtyUpdate() {
  const std::string description = Model()->Description();
  if (description.empty()) return;
  GetComponent<Label>()->SetText(Utils::StringUtil::Replace(description, "<br>", "\n"));
}

}  // namespace boardgames::dataRenderers
