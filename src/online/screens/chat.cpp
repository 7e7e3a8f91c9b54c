/*
 * Builds a chat, either into a given column or as a panel that folds away in a corner. The view
 * gets a template for its lines, the container they go into, the field and the send button. Enter
 * and the button lead to the same method of the view.
 */
#include "online/screens/chat.h"

#include "input/widgets/text_field_helpers.h"
#include "runtime/scene/templates.h"

namespace online {
namespace {

using amber::ChatMessageView, amber::ChatView;
using namespace theme;

constexpr int kLongestLine = 300;
constexpr Vector2 kPanelSize{440, 380};

SceneObject& BuildLine(SceneObject& parent) {
  const Box row = Box(parent).Row(12).Named("Line").Align(Anchor::UpperLeft);
  auto& view = row.Add<ChatMessageView>();
  // Growing takes up the spare width, which pushes the time to the right end of every line.
  view.messageField = row.Text().Named("Message").Grow();
  view.timestampField = row.Caption().Named("Time").Pad({.top = 2});
  return row;
}

}  // namespace

ChatView& AddChatView(SceneObject& host, Box parent) {
  auto& view = host.AddComponent<ChatView>();
  view.messageColor = kLodge.text;
  view.otherUserColor = kLodge.good;
  view.thisUserColor = kLodge.accent;
  view.messagePrototype = runtime::TemplateOf(BuildLine).GetComponent<ChatMessageView>();

  const auto lines = parent.List({.empty = "chat.empty", .emptyIcon = "forum", .failed = "chat.failed"})
                         .Named("Lines")
                         .Grow()
                         .ReadByKeys();
  // Every line ends in a line break, which is space enough.
  view.messageParent = lines.Content().Gap(0).Pad({.right = 12});
  view.scrollRect = lines;
  view.scrollBar = lines->VerticalScrollbar();

  const Box entry = parent.Row();
  const auto field = entry.Field("chat.hint").Named("ChatInput").Grow();
  field->characterLimit = kLongestLine;
  view.messageInput = field;
  auto& enter = field.Add<hfi::core::input::SubmitOnEnter>();
  // The view empties the field once the line has gone out.
  enter.clearText = false;
  enter.SubmitAction.Bind(view, &ChatView::Event_SendChatMessage);
  // Pressing Enter can end the typing, so the field is activated again and the next line needs no
  // click.
  enter.SubmitAction.Bind(*field, &runtime::InputField::ActivateInputField);
  // Starts disabled, and nothing here enables it: that is left to the view.
  view.sendButton = entry.Primary("chat.send").Disabled().OnClick(view, &ChatView::Event_SendChatMessage);
  return view;
}

ChatView& BuildChatPanel(Box canvas) {
  // The view goes on this outer box, not into the body that is hidden when the chat is folded, so
  // it can still take in lines and raise the pip.
  const Box host = canvas.Stack().Named("Chat");
  const Box panel = host.Card().Named("Panel").Pad(kSmallGap).Gap(0).Pin(Anchor::LowerRight, {-kGap, kGap});
  runtime::Animator& animator = panel.Shadowed().Animated();
  // Outside the body, so that it stays in reach to unfold the chat.
  const ButtonWidget handle = panel.Quiet("chat.title").Named("Handle").WithIcon("forum");
  handle.Pip().ShownWhen("Notify");

  const Box body = panel.Column(12).Pad(kSmallGap).Size(kPanelSize.x, kPanelSize.y).ShownWhen("Visible");
  ChatView& view = AddChatView(host, body);
  // "Visible" and "Notify" are bools of this animator. Through it the view folds the body and
  // shows the pip.
  view.chatPanel = animator;
  handle.OnClick(view, &ChatView::Event_ToggleCollapsed);
  return view;
}

}  // namespace online
