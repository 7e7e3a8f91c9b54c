/*
 * Checks that a message is named after its runtime class, whatever static type it is passed as,
 * and that other wire objects get no name.
 */
#include "serialization/json/message_util.h"

#include <gtest/gtest.h>

#include "serialization/wire_vocabulary.h"

namespace {

using hfi::core::MessageUtil::MessageName;

struct Knock : JsonMessage {};
struct LoudKnock : Knock {};
struct Record : WireObject {};

TEST(MessageUtilTest, OnlyMessagesAreNamedAndByTheirDynamicType) {
  EXPECT_EQ(MessageName<Knock>(LoudKnock()), "LoudKnock");
  EXPECT_EQ(MessageName(Record()), std::nullopt);
}

}  // namespace
