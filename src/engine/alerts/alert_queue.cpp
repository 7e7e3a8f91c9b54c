#include "engine/alerts/alert_queue.h"

namespace hfi::core::alerts {

void AlertQueue::Enqueue(std::shared_ptr<Alert> alert) {
  queue->push_back(std::move(alert));
  markDirty();
}

std::shared_ptr<Alert> AlertQueue::Dequeue() {
  auto oldest = Peek();
  queue->pop_front();
  markDirty();
  return oldest;
}

std::shared_ptr<Alert> AlertQueue::Peek() const {
  if (queue->empty()) throw InvalidOperationException("Queue empty.");
  return queue->front();
}

}  // namespace hfi::core::alerts
