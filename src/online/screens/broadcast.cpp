/*
 * Builds the strip for system messages and the button for the news of the day. Both are only laid
 * out here: the component added to each gets the parts it has to switch, such as the warning sign
 * or the pip.
 */
#include "online/screens/broadcast.h"

namespace online {

using namespace theme;
using boardgames::src::broadcast::BundledMOTDButton;

ShowSystemMessageBehaviour& AddSystemMessageBanner(Box column) {
  constexpr float kHeight = 64;
  constexpr float kMarkSize = 28;
  constexpr float kRoomForMark = kMarkSize + kGap;

  // The component sits on this holder and not on the strip, so that it stays active while the
  // strip, its message box, is switched off.
  const Box holder = column.Column().Named("SystemMessage");
  auto& banner = holder.Add<ShowSystemMessageBehaviour>();
  const Box strip = holder.Stack().Height(kHeight).Backed(Tone::Raised).Outlined(Tone::Line).Rounded();
  banner.messageBox = strip;
  banner.urgencyContainer = strip.Icon("warning", kMarkSize)
                                .Tinted(Tone::Bad)
                                .Size(kMarkSize, kMarkSize)
                                .Pin(Anchor::MiddleLeft, {kGap, 0});
  banner.messageLabel =
      strip.Text().Align(Anchor::MiddleLeft).MaxLines(2).Stretch(runtime::RectOffset::Symmetric(kGap, 0));
  // The label is stretched, so these count from the strip's middle and from its width.
  banner.urgentLabelX = kRoomForMark / 2;
  // Narrower by the room for the mark, and moved right by half of it: the right edge stays where
  // it was, and all the room is won on the left.
  banner.urgentLabelWidth = -(2 * kGap + kRoomForMark);
  return banner;
}

BundledMOTDButton& AddNewsOfTheDayButton(Box parent) {
  const ButtonWidget button = parent.Secondary("motd.button").WithIcon("new_releases");
  auto& opener = button.Add<BundledMOTDButton>();
  opener.newPip = button.Pip().Hidden();
  button.OnClick(opener, &BundledMOTDButton::OpenMOTD);
  return opener;
}

}  // namespace online
