/*
 * Turns a byte stream into UTF-16 units, one buffer at a time. The read methods go through
 * hasUnit, which calls refill once charBuffer is used up. refill decodes the whole sequences and
 * leaves a cut one at the front of byteBuffer for the next read. SetStream must come before the
 * first read, or refill throws.
 */
#include "engine/files/utf8_text_reader.h"

#include <algorithm>
#include <bit>
#include <istream>
#include <utility>

#include "runtime/core/exceptions.h"
#include "runtime/core/unicode.h"

namespace hfi::core::util {
namespace {

namespace unicode = runtime::unicode;

// A UTF-8 sequence has at most four bytes, so a cut one leaves at most three.
constexpr std::size_t kLongestCutSequence = 3;

/// How many of the last bytes are the start of a sequence that goes on.
std::size_t CutSequenceLength(std::string_view bytes) {
  for (std::size_t length = 1; length <= std::min(kLongestCutSequence, bytes.size()); ++length) {
    // A first byte has as many leading ones as its sequence has bytes; the following bytes have one.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(bytes[bytes.size() - length]));
    // For bytes ending in F0 9F, length 1 meets a following byte and length 2 meets four leading
    // ones; 4 > 2, so two bytes are held back. For a complete C3 A9, 2 > 2 fails and none are.
    if (leadingOnes != 1) return leadingOnes <= 4 && std::cmp_greater(leadingOnes, length) ? length : 0;
  }
  return 0;
}

}  // namespace

UTF8TextReader::UTF8TextReader(int bufferSize) : bufferLen(static_cast<std::size_t>(bufferSize)) {
  if (bufferSize <= 0) throw runtime::OutOfRangeException("bufferSize");
  byteBuffer.reserve(bufferLen + kLongestCutSequence);
  charBuffer.reserve(bufferLen + kLongestCutSequence);
}

void UTF8TextReader::SetStream(std::istream* newStream) {
  if (!newStream) throw runtime::ArgumentNullException("newStream");
  stream = newStream;
  // DiscardBufferedData keeps these bytes; left here, they would be joined to the first ones of
  // the new stream.
  byteBuffer.clear();
  DiscardBufferedData();
}

void UTF8TextReader::DiscardBufferedData() {
  charBuffer.clear();
  charPos = 0;
}

int UTF8TextReader::Peek() { return hasUnit() ? charBuffer[charPos] : kEnd; }

int UTF8TextReader::Read() { return hasUnit() ? charBuffer[charPos++] : kEnd; }

int UTF8TextReader::Read(std::span<char16_t> buffer) {
  std::size_t stored = 0;
  while (stored < buffer.size() && hasUnit()) {
    buffer[stored++] = charBuffer[charPos++];
  }
  return static_cast<int>(stored);
}

std::string UTF8TextReader::ReadToEnd() {
  std::string text;
  while (hasUnit()) {
    text += unicode::ToUtf8(std::u16string_view(charBuffer).substr(charPos));
    charPos = charBuffer.size();
  }
  return text;
}

std::optional<std::string> UTF8TextReader::ReadLine() {
  if (!hasUnit()) return std::nullopt;
  std::u16string line;
  int unit = Read();
  for (; unit != kEnd && unit != '\r' && unit != '\n'; unit = Read()) {
    line += static_cast<char16_t>(unit);
  }
  // Peek may refill, so a CR LF pair split between two buffers still counts as one terminator.
  if (unit == '\r' && Peek() == '\n') {
    Read();
  }
  return unicode::ToUtf8(line);
}

bool UTF8TextReader::hasUnit() {
  // A refill can succeed and yield no units, when all it read was the start of a sequence, hence
  // the loop.
  while (charPos == charBuffer.size()) {
    if (!refill()) return false;
  }
  return true;
}

bool UTF8TextReader::refill() {
  if (!stream) throw runtime::InvalidOperationException("The reader has no stream.");
  DiscardBufferedData();
  const std::size_t carried = byteBuffer.size();
  byteBuffer.resize(carried + bufferLen);
  stream->read(&byteBuffer[carried], static_cast<std::streamsize>(bufferLen));
  // The last read may fall short and set the stream's fail state; gcount still tells how much
  // arrived.
  byteBuffer.resize(carried + static_cast<std::size_t>(stream->gcount()));
  if (byteBuffer.size() == carried) return false;

  const std::size_t whole = byteBuffer.size() - CutSequenceLength(byteBuffer);
  unicode::AppendUtf16(charBuffer, std::string_view(byteBuffer).substr(0, whole));
  byteBuffer.erase(0, whole);
  return true;
}

}  // namespace hfi::core::util
