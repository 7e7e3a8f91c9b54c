#pragma once

#include <fmt/format.h>

#include <vector>

#include "runtime/vocabulary.h"

namespace companions {

class ScreenController;
class TwitterPlugin;
class UIManager;

/// What the views of a companion ask of whoever keeps its game.
class DataManager : public Component {
 public:
  virtual void persistGameInProgress() = 0;
  virtual void clearGameInProgress() = 0;
  virtual void deleteGameInProgressFromDisk() = 0;
};

/// Where the views of a scene find its controllers.
class Managers : public Component {
 public:
  /// The last one to wake; empty once that is gone.
  static Ref<Managers> Get();

  const Ref<DataManager>& CurrentDataManager() const { return cdm; }
  const Ref<ScreenController>& CurrentScreenController() const { return csc; }

  Ref<ScreenController> csc;
  Ref<DataManager> cdm;
  Ref<UIManager> ui;
  Ref<TwitterPlugin> twit;

 private:
  void Awake() override;
};

/// An item of content that is found by its number.
class LocalDataBehaviour : public Component {
 public:
  int id = 0;
};

/// Items by their `id`. `Handle` is a `Ref` for components and a shared pointer for records.
template <class T, class Handle = Ref<T>>
class LocalDataManager {
 public:
  void Ingest(const std::vector<Handle>& items) {
    for (const Handle& item : items) {
      Ingest(item);
    }
  }

  /// Logs an error when it replaces another item.
  void Ingest(const Handle& item) {
    Handle& stored = itemsMap[item->id];
    if (stored && stored != item) {
      Log::Error(fmt::format("[LocalDataManager] Item of type:{} has an already existing ID:{}",
                             TypeOf<T>().ShortName(), item->id));
    }
    stored = item;
  }

  /// Logs an error and gives an empty handle for an unknown id.
  Handle Get(int id) const {
    if (itemsMap.contains(id)) return itemsMap.at(id);
    Log::Error(fmt::format("[DATA:{}] could not find id of:{}", TypeOf<T>().ShortName(), id));
    return {};
  }

  OrderedMap<int, Handle> itemsMap;
};

}  // namespace companions
