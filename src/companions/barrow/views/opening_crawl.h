#pragma once

#include <optional>
#include <string>

#include "companions/barrow/views/game_view.h"
#include "runtime/audio/audio_object.h"
#include "runtime/ui/events/handlers.h"

namespace runtime {
class Label;
class RectTransform;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

/// The opening text of a chapter. It rises slowly over the chapter's picture while music of its own plays in
/// place of the scene's; a finger or the mouse wheel moves it, and it rises on from wherever it is let go.
class OpeningCrawlView : public GameView,
                         public runtime::IBeginDragHandler,
                         public runtime::IDragHandler,
                         public runtime::IEndDragHandler,
                         public runtime::IScrollHandler {
 public:
  /// The item that each Barrow scene gives the music of its crawls.
  static constexpr const char* kMusic = "campaignCrawl";
  static constexpr float kUnitsPerWheelNotch = 48;

  void goBack() override;

  void OnBeginDrag(runtime::PointerEventData& event) override;
  void OnDrag(runtime::PointerEventData& event) override;
  void OnEndDrag(runtime::PointerEventData& event) override;
  void OnScroll(runtime::PointerEventData& event) override;

  /// How far the top of the text stands above the bottom of its window.
  float CrawlY() const;
  /// `endCrawlY`, or else where the last line of the text stands in the middle of the window.
  float EndCrawlY() const;
  /// Empty once it has stopped.
  const runtime::AudioObject& CrawlAudio() const { return crawlAudio; }

  float startCrawlY = 200;
  /// Where the crawl stops. Unless it is set, that depends on the length of the text and the room for it.
  std::optional<float> endCrawlY;
  /// Units per second.
  float crawlSpeed = 24;
  std::string crawlMusic = kMusic;

  Ref<runtime::Label> chapterLabel;
  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> crawlLabel;
  /// Drawn larger as the text rises.
  Ref<theme::PictureView> backdrop;
  /// What the text is seen through.
  Ref<runtime::RectTransform> crawlWindow;
  /// Hangs from the bottom of the window by its top edge.
  Ref<runtime::RectTransform> crawlContent;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void moveTo(float y);
  /// In the window's units, so that the text keeps to the finger at any size of screen.
  float pointerY(const runtime::PointerEventData& event) const;

  bool dragged = false;
  float dragStartPointerY = 0;
  float dragStartCrawlY = 0;
  runtime::AudioObject crawlAudio;
  bool musicPaused = false;
};

/// Gives the music of the opening crawls the tune of the scene's edition.
void AddCrawlMusic(bool adrift);

}  // namespace barrow
