#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace hfi::core::util {

/// Decodes one stream of UTF-8 after another through the same two buffers. Single characters are UTF-16
/// units; whole texts come back as well-formed UTF-8. It never owns or closes a stream.
class UTF8TextReader {
 public:
  static constexpr int kEnd = -1;

  explicit UTF8TextReader(int bufferSize);

  /// Forgets all that is left of the previous stream. The new one must outlive the reading.
  void SetStream(std::istream* newStream);
  void DiscardBufferedData();
  /// Forgets the stream.
  void Close() { stream = nullptr; }

  int Peek();
  int Read();
  /// Fills `buffer` as far as the text goes, and returns how many units that was.
  int Read(std::span<char16_t> buffer);
  int ReadBlock(std::span<char16_t> buffer) { return Read(buffer); }
  std::string ReadToEnd();
  /// Without its terminator; nothing at the end.
  std::optional<std::string> ReadLine();

 private:
  bool hasUnit();
  bool refill();

  std::size_t bufferLen;
  /// Between refills, the start of a sequence that the last read cut short.
  std::string byteBuffer;
  std::u16string charBuffer;
  std::size_t charPos = 0;
  std::istream* stream = nullptr;
};

}  // namespace hfi::core::util
