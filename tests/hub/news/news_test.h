/*
 * Gives the news tests a hub whose tile list and pictures come from a server inside the test, and
 * whose analytics are recorded. The constructor points the preferences at that server; a test then
 * sets its tiles with Serve() and loads the hub, or does both with LoadNews(). The addresses must
 * be set before the hub is loaded and goes online.
 */
#pragma once

#include "foundation/text/l.h"
#include "hub/hub_test.h"
#include "hub/news/provider.h"
#include "hub/news/tile_messages.h"
#include "hub/screens/news/news_section.h"
#include "storage/settings/prefs.h"
#include "support/news_feed.h"
#include "support/test_peer.h"

/// The shelf scene, with a tile service and an image server of the test's own.
class NewsTest : public HubTest {
 protected:
  using Provider = hfi::core::quillBytes::QuillBytesProvider;
  using Tiles = std::vector<nlohmann::json>;

  /// Keeps the bodies of the "motdTile" events.
  struct Analytics : Component, qiv::analytics::IAnalyticsManager {
    void logAnalyticsMessage(std::shared_ptr<qiv::analytics::IAnalyticsMessage> message) override {
      // A body that is not valid JSON yields a discarded value instead of an exception, and the
      // check for an object then skips it.
      const auto body = nlohmann::json::parse(message->body(*this), nullptr, /*allow_exceptions=*/false);
      if (body.is_object() && body.contains("tileID")) {
        events.push_back(body.value("eventType", "") + " " + body.value("tileID", ""));
      }
    }
    bool Enabled() const override { return true; }
    std::string URL() const override { return ""; }
    std::string game() const override { return "ldg"; }

    std::vector<std::string> events;
  };

  NewsTest() {
    hub::RegisterNews();
    qiv::analytics::AnalyticsSingleton::setAnalytics(analytics);
    Prefs().QuillBytesURL.SetWithoutSave(peer.Url("/"));
    Prefs().QuillBytesImageURL.SetWithoutSave(peer.Url("/images"));
    // The wildcard answers for whatever picture is asked for. A test that needs to tell pictures
    // apart sets a more specific path.
    peer.Answer("/images/{path...}", {.body = feed::Picture()});
  }

  void Serve(const Tiles& tiles) { peer.Answer("/get", {.body = feed::Body(tiles)}); }

  /// The scene starts offline, which keeps the catalog quiet; the news follows when the network comes.
  void LoadAndConnect() {
    device->reachability = runtime::NetworkReachability::NotReachable;
    LoadHub({});
    device->reachability = runtime::NetworkReachability::ViaLocalAreaNetwork;
  }

  Provider& LoadNews(const Tiles& tiles) {
    Serve(tiles);
    LoadAndConnect();
    // An EXPECT, since the ASSERT macros return without a value and cannot stand in a method that
    // returns one.
    EXPECT_TRUE(RunUntil([] { return News().Initialized(); }));
    RunTransition();
    return News();
  }

  template <class Target>
  void Choose(const Target& target) {
    Click(target);
    RunTransition();
  }

  // Looked up on each call, because a test may load the hub several times and must see the
  // provider of the latest load.
  static Provider& News() { return Finder::FindOrThrow<Provider>(); }

  TestPeer peer;
  Analytics& analytics = SpawnService<Analytics>();
};
