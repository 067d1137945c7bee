// Cuts a stream of bytes, arriving in chunks of any size, into numbered lines.
//
// CR LF, LF and CR alone each end a line, so files from any system (and CR
// files from older spreadsheets) number their lines as an editor shows them:
//
//   "a\r\nb\rc\n\nd"  -> 1 "a", 2 "b", 3 "c", 4 "", 5 "d"
//
// A UTF-8 byte-order mark at the start of the stream is not part of line 1.
// Only kMaxLineLength bytes of a line are kept; a longer line is handed over
// cut, with tooLong set.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ByteOrder.h"

namespace quorvane::cli {

// Lines longer than this cannot be a period; only this much of a line is kept.
inline constexpr std::size_t kMaxLineLength = 4096;

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first CR or LF in [p, end), or end. Eight bytes at a time: a line of a
// period takes three steps, and a CR-only file costs no more than any other.
inline const char* FindLineEnd(const char* p, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  while (end - p >= 8) {
    const std::uint64_t word = LoadLittle64(p);
    const std::uint64_t lf = word ^ (kOnes * '\n');
    const std::uint64_t cr = word ^ (kOnes * '\r');
    // The lowest byte that is zero sets the lowest flag exactly; flags above a
    // zero byte may be false, and are never looked at.
    const std::uint64_t hits = (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs;
    // The first byte of the word is its lowest.
    if (hits != 0) return p + std::countr_zero(hits) / 8;
    p += 8;
  }
  while (p < end && *p != '\n' && *p != '\r') ++p;
  return p;
}

class LineSplitter {
 public:
  // Hands each complete line to onLine(number, line, tooLong), which returns
  // false to stop; Feed then returns false and takes no more lines.
  template <class OnLine>
  bool Feed(std::string_view bytes, OnLine&& onLine);

  // Hands over a last line without a line end. Returns what onLine returned.
  template <class OnLine>
  bool Finish(OnLine&& onLine);

  // True once line 1 has been handed over without its byte-order mark.
  bool HadByteOrderMark() const { return hadByteOrderMark_; }

  // True when the next byte fed starts a line: no part of a line is kept, and
  // no CR ended the last chunk (whose LF may start the next). A caller may
  // then take whole lines past the splitter and count them with Skip.
  bool AtLineStart() const { return pending_.empty() && !pendingTooLong_ && !skipLineFeed_; }
  std::uint64_t NextLineNumber() const { return lineNumber_ + 1; }
  void Skip(std::uint64_t lines) { lineNumber_ += lines; }

 private:
  template <class OnLine>
  bool HandOver(std::string_view line, bool tooLong, OnLine& onLine);
  void Keep(std::string_view piece);

  std::string pending_;  // the start of a line split across chunks
  bool pendingTooLong_ = false;
  bool skipLineFeed_ = false;  // the last chunk ended with CR; an LF at the next start is its pair
  bool hadByteOrderMark_ = false;
  std::uint64_t lineNumber_ = 0;
};

template <class OnLine>
bool LineSplitter::Feed(std::string_view bytes, OnLine&& onLine) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  if (skipLineFeed_ && p < end) {
    if (*p == '\n') ++p;
    skipLineFeed_ = false;
  }
  while (p < end) {
    const char* lineEnd = FindLineEnd(p, end);
    if (lineEnd == end) {
      Keep(std::string_view(p, static_cast<std::size_t>(end - p)));
      return true;
    }
    const std::string_view piece(p, static_cast<std::size_t>(lineEnd - p));
    if (*lineEnd == '\r') {
      if (lineEnd + 1 == end) {
        skipLineFeed_ = true;
      } else if (lineEnd[1] == '\n') {
        ++lineEnd;
      }
    }
    p = lineEnd + 1;
    bool go;
    if (pending_.empty() && !pendingTooLong_) {
      go = HandOver(piece, false, onLine);
    } else {
      Keep(piece);
      go = HandOver(pending_, pendingTooLong_, onLine);
      pending_.clear();
      pendingTooLong_ = false;
    }
    if (!go) return false;
  }
  return true;
}

template <class OnLine>
bool LineSplitter::Finish(OnLine&& onLine) {
  if (pending_.empty() && !pendingTooLong_) return true;
  const bool go = HandOver(pending_, pendingTooLong_, onLine);
  pending_.clear();
  pendingTooLong_ = false;
  return go;
}

template <class OnLine>
bool LineSplitter::HandOver(std::string_view line, bool tooLong, OnLine& onLine) {
  if (++lineNumber_ == 1 && line.starts_with(kByteOrderMark)) {
    line.remove_prefix(kByteOrderMark.size());
    hadByteOrderMark_ = true;
  }
  return onLine(lineNumber_, line, tooLong || line.size() > kMaxLineLength);
}

inline void LineSplitter::Keep(std::string_view piece) {
  // Never more than a period can need (on the first line with its byte-order
  // mark): a longer line is refused whatever follows.
  const std::size_t keep = kMaxLineLength + 1 + (lineNumber_ == 0 ? kByteOrderMark.size() : 0);
  const std::size_t room = keep - std::min(pending_.size(), keep);
  pending_.append(piece.substr(0, room));
  pendingTooLong_ = pendingTooLong_ || piece.size() > room;
}

}  // namespace quorvane::cli
