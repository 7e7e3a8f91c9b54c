/*
 * Checks ids that wrap a guid under different types, and the user name that a platform token puts
 * together. The type of an id plays no part in equality or hash, so an account and a game with the
 * same guid are equal.
 */
#include "foundation/ids/ids.h"

#include <gmock/gmock.h>

#include "foundation/ids/platform_token.h"
#include "runtime/core/exceptions.h"

namespace Tessel::utils::ids {
namespace {

constexpr std::string_view kText = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(TypedIDTest, OnlyTheGuidDecidesEqualityAndHash) {
  // Braces and capitals are accepted on input, while ToString gives the plain lower-case form.
  const AccountID account("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  const GameID game = GameID::CreateID(kText);
  EXPECT_EQ(account.ToString(), kText);
  EXPECT_TRUE(account == game);
  EXPECT_TRUE(account.IdEquals(game));
  EXPECT_FALSE(account.IdEquals(AccountID::Empty()));
  EXPECT_EQ(std::hash<AccountID>()(account), std::hash<GameID>()(game));
  EXPECT_NE(GameID::New(), GameID::New());
  EXPECT_EQ(GameID(), GameID::Empty());
  EXPECT_THROW(GameID::CreateID(""), runtime::FormatException);
}

TEST(TypedIDTest, IdsOrderAsTheirTextsAfterTheMissingOne) {
  const EntityID low(kText);
  const EntityID high("f0000000-0000-0000-0000-000000000000");
  EXPECT_LT(low, high);
  EXPECT_EQ(TypedID::Compare(high, low), 1);
  // A missing id sorts even before the empty one.
  EXPECT_EQ(TypedID::Compare(std::nullopt, EntityID::Empty()), -1);
  EXPECT_EQ(TypedID::Compare(std::nullopt, std::nullopt), 0);
}

TEST(PlatformTokenTest, TheUserEntryComesFromTheClientAttributesWhichMayBeMissing) {
  hfi::core::platform::authentication::PlatformToken token;
  token.username = "login";
  // The username field is not used: with no attributes both halves are empty and just the
  // separator remains.
  EXPECT_EQ(token.Username(), "+");

  auto& client = token.attributes.emplace().clientAttributes.emplace();
  client["ScreenName"] = "Wren";
  EXPECT_EQ(token.Username(), "Wren+");
  client["ScreenNameID"] = 42;
  EXPECT_EQ(token.Username(), "Wren+42");
  EXPECT_EQ(token.ScreenName(), "Wren");
}

}  // namespace
}  // namespace Tessel::utils::ids
