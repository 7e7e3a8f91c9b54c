/*
 * Fills one chat row with a line's sender, time and text. Names and messages are escaped before
 * `Colored` wraps them in markup, so only the tags added here take effect. The row's height is set
 * last, from the finished text.
 */
#include "online/chat/chat_message_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/text/l.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/layout_element.h"

namespace amber {

namespace {

using std::chrono::days, std::chrono::floor;

// Writes the color as red, green, blue and alpha in hex: (1, 0.5, 0, 1) becomes FF8000FF. Channels
// outside 0 to 1 are clamped, which keeps each at two digits. The caller must have escaped the
// text.
std::string Colored(Color color, const std::string& markup) {
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g),
                     byte(color.b), byte(color.a), markup);
}

std::string ShortTime(runtime::DateTime moment) {
  // Taking off the whole days leaves the time of day: 13:05 reads 1:05 PM, and 0:07 reads 12:07
  // AM.
  const std::chrono::hh_mm_ss time(moment - floor<days>(moment));
  return fmt::format("{}:{:02} {}", std::chrono::make12(time.hours()).count(), time.minutes().count(),
                     std::chrono::is_am(time.hours()) ? "AM" : "PM");
}

}  // namespace

void ChatMessageView::ConstructMessage(const ClientChatMessage& line, Color messageColor, Color userColor) {
  if (screennameField) {
    screennameField->SetLiteralText(line.ScreenName);
  }
  if (timestampField) {
    timestampField->SetText(timeOf(line));
  }

  std::string text = Colored(messageColor, runtime::EscapeMarkup(line.Message) + "\n");
  if (embedScreenameInMessage) {
    text = Colored(userColor, runtime::EscapeMarkup(line.ScreenName) + ":") + " " + text;
  }
  messageField->SetText(std::move(text));

  if (layoutElement) {
    // Has to follow `SetText`, since the height is that of the rendered message.
    layoutElement->SetPreferredHeight(messageField->RenderedSize().y);
  }
}

std::string ChatMessageView::timeOf(const ClientChatMessage& line) const {
  const runtime::DateTime sent = Time::ToLocal(line.SentAt());
  // Both times are local, so "today" ends at the player's own midnight.
  const bool saysToday = showTimestampDate && floor<days>(sent) == floor<days>(Time::LocalNow());
  return saysToday ? ShortTime(sent) + " " + L::LT("generic.today") : ShortTime(sent);
}

}  // namespace amber
