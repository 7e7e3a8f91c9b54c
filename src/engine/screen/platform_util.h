#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hfi::core::platformdependent {

/// A class of device, such as phone or tablet, as a project's table numbers it.
using Platform = std::uint32_t;

/// A project's table of device classes.
class IPlatformUtil {
 public:
  virtual ~IPlatformUtil() = default;

  /// Every name, indexed by value.
  virtual std::vector<std::string> Platforms() const = 0;
  /// Those that can be chosen.
  virtual std::map<Platform, std::string> PlatformMap() const = 0;

  virtual Platform CurrentPlatform() = 0;
  virtual void SetCurrentPlatform(Platform platform) = 0;
  /// The one whose settings serve when the current one has none.
  virtual Platform DefaultPlatform() const = 0;
  virtual std::string CurrentPlatformAsString() = 0;
};

/// The device class that the app lays itself out for.
namespace PlatformUtil {

inline constexpr Platform UNINITIALIZED = 0;

/// A QivPlatformUtil unless another table has been set.
IPlatformUtil& ProjectPlatform();
/// Null is ignored.
void SetProjectPlatform(std::shared_ptr<IPlatformUtil> table);

Platform CurrentPlatform();
void SetCurrentPlatform(Platform platform);
Platform DefaultPlatform();
std::vector<std::string> Platforms();
std::string CurrentPlatformAsString();

/// In inches.
float GetDiagonalScreenSize();
bool IsTabletBasedOnDiagonalSize();

}  // namespace PlatformUtil

/// Tells tablets from phones by the screen's size, once. The other classes arise only by being set.
class QivPlatformUtil : public IPlatformUtil {
 public:
  static constexpr Platform UNINITIALIZED = PlatformUtil::UNINITIALIZED;
  static constexpr Platform TABLET = 1;
  static constexpr Platform PHONE = 2;
  static constexpr Platform DESKTOP = 3;
  static constexpr Platform SWITCH = 4;
  static constexpr Platform DEFAULT = TABLET;

  std::vector<std::string> Platforms() const override { return platforms(); }
  std::map<Platform, std::string> PlatformMap() const override { return platformMap(); }
  Platform CurrentPlatform() override;
  void SetCurrentPlatform(Platform platform) override;
  Platform DefaultPlatform() const override { return DEFAULT; }
  std::string CurrentPlatformAsString() override;

 protected:
  virtual std::vector<std::string> platforms() const;
  /// Every platform but the uninitialised one.
  virtual std::map<Platform, std::string> platformMap() const;
  virtual Platform getCurrentPlatform() const;

 private:
  Platform currentPlatform = UNINITIALIZED;
};

}  // namespace hfi::core::platformdependent
