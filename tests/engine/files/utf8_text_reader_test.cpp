/*
 * Checks that decoding UTF-8 from a stream does not depend on the buffer size or on an earlier
 * stream.
 */
#include "engine/files/utf8_text_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hfi::core::util {
namespace {

TEST(UTF8TextReader, ReadsTheSameWhereverTheBufferCutsTheText) {
  // The dice take four bytes, so small buffers cut inside characters and between a carriage return
  // and its line feed.
  for (int size = 1; size <= 9; ++size) {
    UTF8TextReader reader(size);
    std::istringstream stream("a🎲\r\n€\r\ré\nrest 🎲\n\xFFz");
    reader.SetStream(&stream);
    for (const char* line : {"a🎲", "€", "", "é"}) {
      EXPECT_EQ(reader.ReadLine(), line) << size;
    }
    EXPECT_EQ(reader.ReadToEnd(), "rest 🎲\n\uFFFDz") << size;
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
  }
}

TEST(UTF8TextReader, ANewStreamInheritsNothingFromTheLast) {
  UTF8TextReader reader(16);
  // The stream ends after two of a character's three bytes.
  std::istringstream cutShort("ab\xE2\x82");
  reader.SetStream(&cutShort);
  EXPECT_EQ(reader.Read(), 'a');

  std::istringstream next("x🎲");
  reader.SetStream(&next);
  EXPECT_EQ(reader.Peek(), 'x');
  std::u16string units(10, u' ');
  // The dice take two UTF-16 units, so three units are read.
  units.resize(static_cast<std::size_t>(reader.Read(units)));
  EXPECT_EQ(units, u"x🎲");
  EXPECT_EQ(reader.Read(), UTF8TextReader::kEnd);
}

}  // namespace
}  // namespace hfi::core::util
