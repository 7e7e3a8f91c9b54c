#pragma once

#include <ostream>
#include <streambuf>

namespace Logging {

/// A stream that accepts everything and keeps nothing, for code that insists on somewhere to write.
class LogTextWriter : private std::streambuf, public std::ostream {
 public:
  LogTextWriter() : std::ostream(this) {}

 private:
  std::streambuf::int_type overflow(std::streambuf::int_type character) override {
    return std::streambuf::traits_type::not_eof(character);
  }
};

}  // namespace Logging
