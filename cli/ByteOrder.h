// Words of bytes read and written so that the first byte in memory is the
// word's lowest, on a little-endian machine and a big-endian one alike: the
// batch's digit writers, its line splitter and the date-shape matcher build
// their words that way. On a little-endian machine each is a plain copy.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace quorvane::cli {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "bytes in memory are in one order or the other");

constexpr std::uint64_t FromLittle(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap64(word);
  return word;
}

constexpr std::uint32_t FromLittle(std::uint32_t word) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap32(word);
  return word;
}

// The eight bytes at in, the first the lowest.
inline std::uint64_t LoadLittle64(const char* in) {
  std::uint64_t word;
  std::memcpy(&word, in, 8);
  return FromLittle(word);
}

// The word's bytes at out, the lowest first.
inline void StoreLittle(char* out, std::uint64_t word) {
  word = FromLittle(word);
  std::memcpy(out, &word, 8);
}

inline void StoreLittle(char* out, std::uint32_t word) {
  word = FromLittle(word);
  std::memcpy(out, &word, 4);
}

}  // namespace quorvane::cli
