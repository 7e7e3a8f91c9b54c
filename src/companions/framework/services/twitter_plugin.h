#pragma once

#include <memory>
#include <string>

#include "runtime/assets/texture.h"
#include "runtime/vocabulary.h"

namespace companions {

/// Hands a picture and a text to the system's share sheet. An address is never part of what is shared.
class TwitterPlugin : public Component {
 public:
  static constexpr bool isAvailable = true;

  /// Without a picture there is nothing to share, so this only logs.
  void ComposeTweet(const std::string& initialText, const std::string& url = {}) const;
  /// A large screen is scaled to fit 1024 by 768: a wide one to a width of 1024, a tall one to a height of
  /// 768.
  void ComposeTweetWithScreenshot(std::string initialText, const std::string& url = {});
  void ComposeTweetWithTexture(runtime::TexturePtr texture, std::string initialText,
                               const std::string& url = {});

 private:
  Routine DoTweetWithScreenshot(std::string text);
  Routine DoTweetWithTexture(runtime::TexturePtr texture, std::string text);
};

}  // namespace companions
