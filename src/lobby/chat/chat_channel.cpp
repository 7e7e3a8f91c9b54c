/*
 * Each renderer puts one value of its channel into a widget when the model changes, the name
 * looked up by its key.
 */
#include "lobby/chat/chat_channel.h"

#include "foundation/text/l.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"

namespace ldg::ui::renderers::chat {

void ChatChannelIconRenderer::modelChanged() { icon->SetSprite(Model()->Icon()); }

void ChatChannelNameRenderer::modelChanged() { nameText->SetText(L::LT(Model()->ChannelName())); }

}  // namespace ldg::ui::renderers::chat
