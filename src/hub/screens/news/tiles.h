#pragma once

#include "data/subscriptions/subscription_provider.h"
#include "hub/news/subpage.h"
#include "theme/kit.h"

// The pieces that the news screens share. A tile opens its story in the nearest subpage around it.

namespace hub::news {

/// A large picture over the title and the text.
SubscriptionProvider& AddTallTile(theme::Box parent, const std::string& imageType,
                                  const std::string& displayType);
/// A small picture beside them.
SubscriptionProvider& AddWideTile(theme::Box parent, const std::string& displayType);

/// Until a tile arrives, these show `placeholder`.
theme::TextWidget ShowTileName(theme::TextWidget label, const std::string& placeholder = "");
theme::TextWidget ShowTileText(theme::TextWidget label, const std::string& placeholder = " ");
/// A button that opens the tile's link.
theme::ButtonWidget ShowTileLink(theme::ButtonWidget button);

/// The page on which a story is read, over the whole of `frame`. It closes when the frame does.
hfi::core::quillBytes::ShowQuillBytesNewsSubpage& AddSubpage(const theme::Frame& frame, int inputLayer);

}  // namespace hub::news
