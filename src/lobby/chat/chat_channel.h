/*
 * Pairs the record of one chat channel with two small renderers that subscribe to it and show its
 * icon and its name. The constructor fills the record and the getters are const, so a changed
 * title needs a new component.
 */
#pragma once

#include <memory>
#include <string>

#include "data/subscriptions/subscriber.h"

namespace runtime {
class Image;
class Label;
class Sprite;
}  // namespace runtime

namespace ldg::data::components {

/// A title as a channel of the lobby's chat.
class ChatChannelDataComponent : public DataComponent {
 public:
  ChatChannelDataComponent(std::string channelName, std::shared_ptr<runtime::Sprite> icon, std::string alias,
                           int displayPriority)
      : channelName(std::move(channelName)),
        icon(std::move(icon)),
        alias(std::move(alias)),
        displayPriority(displayPriority) {}

  /// A text key.
  const std::string& ChannelName() const { return channelName; }
  const std::shared_ptr<runtime::Sprite>& Icon() const { return icon; }
  // The chat view loads a channel's lines by this value, and compares it in lower case to find the
  // channel of a room.
  const std::string& Alias() const { return alias; }
  // Among newly added channels the highest moves to the front; on a tie the first by name wins.
  int DisplayPriority() const { return displayPriority; }

 private:
  std::string channelName;
  std::shared_ptr<runtime::Sprite> icon;
  std::string alias;
  int displayPriority;
};

}  // namespace ldg::data::components

namespace ldg::ui::renderers::chat {

class ChatChannelIconRenderer : public Subscriber<data::components::ChatChannelDataComponent> {
 public:
  Ref<runtime::Image> icon;

 private:
  void modelChanged() override;
};

class ChatChannelNameRenderer : public Subscriber<data::components::ChatChannelDataComponent> {
 public:
  Ref<runtime::Label> nameText;

 private:
  void modelChanged() override;
};

}  // namespace ldg::ui::renderers::chat
