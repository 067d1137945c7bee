/*
 * Walks the chunks of a RIFF image, taking the layout from "fmt " and returning at the first
 * "data" chunk after it; other chunks are stepped over.
 */
#include "WaveSound.h"

#include <cstring>

namespace quorvane::sound {

namespace {

std::uint32_t U32(const std::uint8_t* p) {
  // The top byte is widened before its shift, as 0x80 or more would not fit a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

constexpr std::uint16_t kPcm = 1;

}  // namespace

std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> image) {
  if (image.size() < 12 || std::memcmp(image.data(), "RIFF", 4) != 0 ||
      std::memcmp(image.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WaveSound sound;
  bool haveFormat = false;
  std::size_t at = 12;
  // Cannot wrap: at starts at 12 within the checked size, and the break below stops it passing the
  // end.
  while (image.size() - at >= 8) {
    const std::uint8_t* chunk = image.data() + at;
    const std::size_t size = U32(chunk + 4);
    if (size > image.size() - at - 8) return std::nullopt;
    const std::uint8_t* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || U16(body) != kPcm) return std::nullopt;
      sound.channels = U16(body + 2);
      sound.rate = U32(body + 4);
      sound.bitsPerSample = U16(body + 14);
      if (sound.channels < 1 || sound.channels > 8 || sound.rate == 0 ||
          (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
        return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The samples must follow their format.
      if (!haveFormat) return std::nullopt;
      // Drops a trailing partial frame: 10 bytes of 16-bit stereo, 4 to a frame, keep 8.
      const std::size_t whole = size - size % sound.FrameBytes();
      sound.samples.assign(body, body + whole);
      return sound;
    }
    // Chunks start on even offsets; the last one may lack its pad byte.
    at += 8 + size + (size % 2);
    if (at > image.size()) break;
  }
  return std::nullopt;
}

}  // namespace quorvane::sound
