#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

/// Tiles as the news service sends them.
namespace feed {

using nlohmann::json;

inline json Bundle(const std::string& text, const std::string& token = "") {
  return {{"token", token}, {"bundle", {{"en_US", text}}}};
}

/// Its id is also its internal name. `content` and `properties` are merge patches, so null removes a member.
inline json Tile(const std::string& id, const json& content, const json& properties = json::object()) {
  json tile = {{"id", id}, {"properties", {{"internalName", id}, {"tileType", content}}}};
  tile["properties"].merge_patch(properties);
  return tile;
}

/// Titled with its id, and illustrated by "pictures/<id>.svg".
inline json News(const std::string& id, const json& content = json::object(),
                 const json& properties = json::object()) {
  const json picture = Bundle("pictures/" + id + ".svg");
  json whole = {{"typeName", "news"},
                {"mainTitle", Bundle(id)},
                {"mainImageHorizontal", picture},
                {"subPageTitle", Bundle("All about " + id)},
                {"subPageDescription", Bundle("<p>The story of " + id + "</p>")},
                {"subPageImage", picture}};
  whole.merge_patch(content);
  return Tile(id, whole, properties);
}

inline json Alert(const std::string& id, const json& content = json::object()) {
  json whole = {{"typeName", "Alert"}, {"subPageTitle", Bundle(id)}};
  whole.merge_patch(content);
  return Tile(id, whole);
}

inline std::string Body(const std::vector<json>& tiles) { return json{{"tiles", tiles}}.dump(); }

/// A picture that is so many pixels wide.
inline std::string Picture(int width = 8) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
         R"(" height="4"><rect width="4" height="4" fill="red"/></svg>)";
}

}  // namespace feed
