#pragma once

#include <any>
#include <memory>

#include "foundation/versioned_model.h"

namespace hfi::core::settings {

/// The outcome of one save. A preference's is complete at once; a server setting's when the server answers.
class ISaveSettingRequest {
 public:
  virtual ~ISaveSettingRequest() = default;
  virtual bool Completed() const = 0;
  virtual bool Success() const = 0;
};

using SaveSettingRequest = std::shared_ptr<const ISaveSettingRequest>;

/// A configurable value, wherever it is stored. A view polls its version and redraws on a change.
class ISettingBase : public virtual Tessel::utils::IVersionedModel {
 public:
  virtual std::any GetUntyped() const = 0;
};

template <class T>
class ISetting : public ISettingBase {
 public:
  virtual T Get() const = 0;
  std::any GetUntyped() const final { return Get(); }
};

/// Can be overridden until the app ends; there is no store to save to.
template <class T>
class ISessionWritableSetting : public ISetting<T> {
 public:
  virtual void SetWithoutSave(const T& value) = 0;
  virtual void DeleteWithoutSave() = 0;
};

template <class T>
class IWritableSetting : public ISetting<T> {
 public:
  /// Both save at once. A deleted setting reads its default.
  virtual SaveSettingRequest Set(const T& value) = 0;
  virtual SaveSettingRequest Delete() = 0;
};

/// What a menu needs to apply or discard its previews, whatever their types.
class IRevertableSettingBase {
 public:
  virtual ~IRevertableSettingBase() = default;
  virtual void DeleteWithoutSave() = 0;
  virtual SaveSettingRequest Save() = 0;
  /// Goes back to what the store holds.
  virtual void Revert() = 0;
};

/// Has a working value that reaches the store only on `Save`.
template <class T>
class IRevertableSetting : public IWritableSetting<T>, public IRevertableSettingBase {
 public:
  virtual void SetWithoutSave(const T& value) = 0;

  SaveSettingRequest Set(const T& value) final {
    SetWithoutSave(value);
    return Save();
  }
  SaveSettingRequest Delete() final {
    DeleteWithoutSave();
    return Save();
  }
};

/// The declaration of a setting: cheap to make, and touches no store until it is read.
class ISettingDefinition {
 public:
  ISettingDefinition() = default;
  ISettingDefinition(const ISettingDefinition&) = delete;
  virtual ~ISettingDefinition() = default;

  virtual ISettingBase& Setting() const = 0;
};

/// A definition that stands in for the setting that it makes on first use.
template <class T>
class RevertableDefinition : public ISettingDefinition, public IRevertableSetting<T> {
 public:
  IRevertableSetting<T>& Setting() const final {
    if (!setting) setting = createSetting();
    return *setting;
  }

  T Get() const final { return Setting().Get(); }
  std::uint64_t Version() const final { return Setting().Version(); }
  void SetWithoutSave(const T& value) final { Setting().SetWithoutSave(value); }
  void DeleteWithoutSave() final { Setting().DeleteWithoutSave(); }
  SaveSettingRequest Save() final { return Setting().Save(); }
  void Revert() final { Setting().Revert(); }

  const T Default;

 protected:
  explicit RevertableDefinition(T defaultValue) : Default(std::move(defaultValue)) {}
  virtual std::unique_ptr<IRevertableSetting<T>> createSetting() const = 0;

 private:
  mutable std::unique_ptr<IRevertableSetting<T>> setting;
};

/// A fixed value where a setting is wanted.
template <class T>
class ConstantSetting : public ISetting<T> {
 public:
  explicit ConstantSetting(T value) : value(std::move(value)) {}
  T Get() const override { return value; }
  std::uint64_t Version() const override { return 1; }

 private:
  T value;
};

template <class T>
using RuntimeSetting = ConstantSetting<T>;

template <class T>
class ConstantSettingDefinition : public ISettingDefinition {
 public:
  explicit ConstantSettingDefinition(T value) : setting(std::move(value)) {}
  ConstantSetting<T>& Setting() const override { return setting; }
  T Get() const { return setting.Get(); }

 private:
  mutable ConstantSetting<T> setting;
};

}  // namespace hfi::core::settings
