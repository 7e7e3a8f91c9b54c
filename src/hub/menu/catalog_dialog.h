#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/json/member_list.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"
#include "shell/vocabulary.h"

// The older catalog of the publisher's apps, which is a plain file beside the other content.
namespace qiv::src::menus {

struct CatalogEntry {
  void Describe(runtime::MemberList& members);

  std::string key{};
  std::string version{};
  std::string displayName{};
  bool requiresLogin = false;
  std::string displayText{};
  /// Below the catalog's folder.
  std::string imageURL{};
  std::string iOSLinkURL{};
  std::string androidLinkURL{};
};

struct Catalog {
  void Describe(runtime::MemberList& members);

  /// Absent in a text that is no catalog.
  std::optional<std::vector<CatalogEntry>> catalog{};
};

class CatalogEntryRenderer : public Component {
 public:
  /// An entry that is new is not also marked as updated.
  CatalogEntryRenderer& Configure(const CatalogEntry& entry, bool entryIsNew, bool entryIsUpdated);
  void OpenLink();

  Ref<runtime::Image> image;
  Ref<runtime::Label> displayText;
  Ref<SceneObject> isNew;
  Ref<SceneObject> isUpdated;

 private:
  Routine loadImage(std::string address);

  std::string linkURL;
};

/// Lists the other apps, and marks those that the player has not seen in their current version.
class CatalogDialog : public DialogRenderer {
 public:
  void Configure(Catalog value);
  /// Records every entry as seen; the marks stay until the next `Configure`.
  Routine Show() override;

  bool Configured() const { return entries.has_value(); }
  int UpdatedItems() const { return updatedItems; }
  /// Of the apps that need a login.
  std::vector<std::string> GameNames() const;

  Ref<CatalogEntryRenderer> catalogEntryTemplate;
  Ref<SceneObject> catalogAnchor;

 private:
  void recordAsSeen() const;

  std::optional<std::vector<CatalogEntry>> entries;
  int updatedItems = 0;
};

/// Downloads the catalog, and configures the scene's `CatalogDialog` with it.
class LoadCatalog : public FailableCommand {
  Routine execute() override;
};

}  // namespace qiv::src::menus
