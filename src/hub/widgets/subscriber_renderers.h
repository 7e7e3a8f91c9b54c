#pragma once

#include <string>

#include "data/composition/lookups.h"
#include "data/subscriptions/subscriber.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"

namespace boardgames::data {

/// The name of a picture, for a composition.
class BasicImage : public hfi::core::data::composition::ImageLookup {
 public:
  explicit BasicImage(std::string imageString) : imageString(std::move(imageString)) {}

  void SetImage(std::string image);

 private:
  std::string imageName() const override { return imageString; }

  std::string imageString;
};

/// The name of a sheet, and of one picture on it.
class BasicCropImage : public BasicImage {
 public:
  BasicCropImage(std::string imageName, std::string cropImageName)
      : BasicImage(std::move(imageName)), cropImageName(std::move(cropImageName)) {}

  std::string CropImageName() const { return cropImage(); }

 protected:
  virtual std::string cropImage() const { return cropImageName; }

 private:
  std::string cropImageName;
};

}  // namespace boardgames::data

// Each of these draws into the image or label on its own object. In a format, "{0}" stands for the name.
namespace boardgames::dataRenderers {

class SubscriberImageRenderer : public VersionedSubscriber<hfi::core::data::composition::ImageLookup> {
 public:
  std::string assetPathFormat;

 private:
  void dirtyUpdate() override;
};

class SubscriberAtlasImageRenderer : public VersionedSubscriber<hfi::core::data::composition::ImageLookup> {
 public:
  std::string atlasName;
  std::string spriteNameFormat;

 private:
  void dirtyUpdate() override;
};

class SubscriberBasicCropImageRenderer : public VersionedSubscriber<data::BasicCropImage> {
 public:
  std::string assetPathFormat;
  std::string cropNameFormat;

 private:
  void dirtyUpdate() override;
};

class SubscriberNameRenderer : public VersionedSubscriber<hfi::core::data::composition::NameLookup> {
  void dirtyUpdate() override;
};

/// Is blank for a composition without a description.
class SubscriberDescriptionRenderer
    : public VersionedSubscriber<hfi::core::data::composition::BasicDescription> {
  void Awake() override { dataChanged(); }
  void dataChanged() override;
  void dirtyUpdate() override;
};

}  // namespace boardgames::dataRenderers
