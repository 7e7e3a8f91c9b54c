/*
 * Sets the popup's title and switches objects with the PlayQueue's contents.
 */
#include "online/matchmaking/queue_views.h"

#include "foundation/text/l.h"
#include "online/matchmaking/play_queue.h"
#include "runtime/ui/label.h"

namespace qiv::src::menus {

void QueuePopup::say(std::string_view key) { title->SetText(L::LT(key)); }

void RankedQueueDisabler::Start() {
  const Ref queue = Finder::FindOrThrow<amber::matchMaking::PlayQueue>();
  const auto follow = [this, queue] { sceneObject().SetActive(queue->ContainsQueue(queueName)); };
  queue->OnQueueUpdated.AddListener(this, follow);
  // The event reports only later changes, so the present state is applied here.
  follow();
}

}  // namespace qiv::src::menus
