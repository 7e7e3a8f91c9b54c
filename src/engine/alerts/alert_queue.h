#pragma once

#include <deque>
#include <memory>

#include "data/subscriptions/data_provider.h"
#include "foundation/text/localized_string.h"

namespace hfi::core::alerts {

/// A message for the player, and the label of the button that dismisses it.
class Alert {
 public:
  using LocalizedString = Tessel::utils::localization::LocalizedString;

  virtual ~Alert() = default;

  const LocalizedString& Message() const { return message; }
  const LocalizedString& Confirm() const { return confirm; }

 protected:
  Alert(const LocalizedString& message, const LocalizedString& confirm)
      : message(message), confirm(confirm) {}

 private:
  LocalizedString message;
  LocalizedString confirm;
};

/// The alerts that wait to be shown, oldest first.
class AlertQueue : public DataProvider {
 public:
  int Count() const { return static_cast<int>(queue->size()); }
  void Enqueue(std::shared_ptr<Alert> alert);

  /// Both throw InvalidOperationException when the queue is empty.
  std::shared_ptr<Alert> Dequeue();
  std::shared_ptr<Alert> Peek() const;

 private:
  Transient<std::deque<std::shared_ptr<Alert>>> queue;
};

}  // namespace hfi::core::alerts
