/*
 * Moves a chapter's text upward each frame, enlarges the backdrop to match, and swaps the scene's
 * music for the crawl's while the view lives. Automatic motion, dragging and the wheel all go
 * through moveTo, which holds the limits and sets the zoom.
 */
#include "companions/barrow/views/opening_crawl.h"

#include <algorithm>

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/screen_controller.h"
#include "content/audio/audio_util.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/core/time.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

constexpr float kMusicFadeSeconds = 0.6F;
/// The picture grows by this much over the whole crawl, as if the text were read while drawing nearer.
constexpr float kBackdropZoom = 0.08F;

}  // namespace

void OpeningCrawlView::Start() {
  if (const CampaignPtr& campaign = Data().campaignInProgress) {
    const SoloCampaignEncounterData& chapter = *campaign->encounter->data;
    chapterLabel->SetText(ChapterText(*campaign));
    titleLabel->SetText(L::LT(chapter.encounterName));
    crawlLabel->SetText(L::LT(chapter.openingText));
    if (!chapter.splash.empty()) backdrop->Load(chapter.splash);
  } else {
    Log::Error("[OpeningCrawlView] No campaign is in progress.");
  }
  moveTo(startCrawlY);

  if (runtime::AudioController* audio = runtime::AudioController::Current()) {
    audio->PauseMusic(kMusicFadeSeconds);
  }
  crawlAudio = hfi::core::audio::AudioUtil::Play(crawlMusic);
  // Tells OnDestroy that there is music to give back; a view destroyed before it started leaves
  // the scene's music alone.
  musicPaused = true;
}

void OpeningCrawlView::Update() {
  // Once the end is reached, moveTo clamps each further advance and the text stands still.
  if (!dragged) moveTo(CrawlY() + crawlSpeed * runtime::Time::DeltaTime());
}

void OpeningCrawlView::OnDestroy() {
  if (!musicPaused) return;
  crawlAudio.Stop(kMusicFadeSeconds);
  if (runtime::AudioController* audio = runtime::AudioController::Current()) {
    audio->UnpauseMusic(kMusicFadeSeconds);
  }
}

void OpeningCrawlView::goBack() {
  BarrowScreenController& screen = Screen();
  screen.Show<SoloCampaignView>(screen.campaignViewName);
}

float OpeningCrawlView::CrawlY() const { return crawlContent->AnchoredPosition().y; }

float OpeningCrawlView::EndCrawlY() const {
  // Text 1000 high in a window 600 high ends at 1300.
  return endCrawlY.value_or(crawlContent->Size().y + crawlWindow->Size().y / 2);
}

void OpeningCrawlView::moveTo(float y) {
  // An end below the start is raised to it, which keeps the clamp's bounds in order; progress then
  // counts as 1 instead of dividing by zero.
  const float end = std::max(startCrawlY, EndCrawlY());
  const float clamped = std::clamp(y, startCrawlY, end);
  if (clamped != CrawlY()) crawlContent->SetAnchoredPosition({crawlContent->AnchoredPosition().x, clamped});

  const float progress = end > startCrawlY ? (clamped - startCrawlY) / (end - startCrawlY) : 1;
  // With a start of 200 and an end of 1300, y = 750 is half way and gives a scale of 1.04.
  const float scale = 1 + kBackdropZoom * progress;
  if (backdrop) backdrop->transform().SetLocalScale({scale, scale, 1});
}

float OpeningCrawlView::pointerY(const runtime::PointerEventData& event) const {
  const std::optional<Vector2> local = crawlWindow->ScreenToLocal(event.position);
  return local ? local->y : event.position.y;
}

void OpeningCrawlView::OnBeginDrag(runtime::PointerEventData& event) {
  dragged = true;
  dragStartPointerY = pointerY(event);
  dragStartCrawlY = CrawlY();
}

void OpeningCrawlView::OnDrag(runtime::PointerEventData& event) {
  if (!dragged) return;
  // Measured from where the drag began, so errors don't add up: with the text at 300, a pointer
  // going from 100 to 130 puts it at 330.
  moveTo(dragStartCrawlY - (dragStartPointerY - pointerY(event)));
}

void OpeningCrawlView::OnEndDrag(runtime::PointerEventData& /*event*/) { dragged = false; }

void OpeningCrawlView::OnScroll(runtime::PointerEventData& event) {
  // A scroll of -1 raises the text by 48 units.
  moveTo(CrawlY() - event.scrollDelta.y * kUnitsPerWheelNotch);
}

}  // namespace barrow
