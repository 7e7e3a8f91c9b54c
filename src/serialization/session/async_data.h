#pragma once

namespace hfi::core::data {

/// Data that has to be fetched: a loader calls Request, then polls Initialized.
class IAsyncDataBase {
 public:
  virtual ~IAsyncDataBase() = default;

  virtual bool Initialized() const = 0;
  virtual void Request() = 0;
};

/// Fetched data of a known type.
template <class T>
class IAsyncData : public IAsyncDataBase {
 public:
  virtual T Data() const = 0;
};

}  // namespace hfi::core::data
