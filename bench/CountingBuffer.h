// SPDX-License-Identifier: GPL-3.0-or-later
// A stream buffer that counts what is written to it and keeps none of it:
// the tables' output without the cost of a terminal or a file.
#pragma once

#include <streambuf>

namespace benchtools {

class CountingBuffer : public std::streambuf {
 public:
  std::streamsize Written() const { return written_; }

 protected:
  int_type overflow(int_type c) override {
    ++written_;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written_ += n;
    return n;
  }

 private:
  std::streamsize written_ = 0;
};

}  // namespace benchtools
