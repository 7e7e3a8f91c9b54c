#pragma once

#include <memory>
#include <string>

#include "data/composition/data_composition.h"
#include "foundation/text/localizable_text.h"

namespace hfi::core::data::composition {

/// What renderers ask a composition for when they show a name.
class NameLookup : public VersionedDataComponent {
 public:
  std::string Name() const { return name(); }
  std::string ToString() const override;

 protected:
  virtual std::string name() const = 0;
};

/// What renderers ask a composition for when they show a description.
class DescriptionLookup : public VersionedDataComponent {
 public:
  std::string Description() const { return description(); }
  std::string DescriptionKey() const { return descriptionKey(); }
  std::string ToString() const override;

 protected:
  virtual std::string description() const = 0;
  virtual std::string descriptionKey() const = 0;
};

/// What renderers ask a composition for when they show a picture.
class ImageLookup : public VersionedDataComponent {
 public:
  std::string ImageName() const { return imageName(); }
  std::string ToString() const override;

 protected:
  virtual std::string imageName() const = 0;
};

/// A name that is shown as it stands.
class BasicName : public NameLookup {
 public:
  explicit BasicName(std::string name) : basicName(std::move(name)) {}

  void SetName(std::string name);
  std::shared_ptr<DataComponent> Clone() const override;

 protected:
  std::string name() const override { return basicName; }

 private:
  std::string basicName;
};

/// A description that is either localized from a key or shown as it stands.
class BasicDescription : public DescriptionLookup {
 public:
  using LocalizableText = Tessel::utils::localization::LocalizableText;

  explicit BasicDescription(LocalizableText description) : descriptionText(std::move(description)) {}
  explicit BasicDescription(std::string text) : overrideDescription(std::move(text)) {}

  void SetDescription(LocalizableText description);
  void SetDescriptionWithoutLocalization(std::string text);

 protected:
  std::string description() const override;
  std::string descriptionKey() const override { return descriptionText.ID(); }

 private:
  LocalizableText descriptionText;
  std::string overrideDescription;
};

}  // namespace hfi::core::data::composition
