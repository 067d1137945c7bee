// A PCM sound read from a RIFF WAVE image, as the ALSA player plays it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane::sound {

struct WaveSound {
  int channels = 0;
  unsigned rate = 0;                  // frames a second
  int bitsPerSample = 0;              // 8 (unsigned) or 16 (signed, little-endian)
  std::vector<std::uint8_t> samples;  // interleaved, whole frames only

  std::size_t FrameBytes() const { return static_cast<std::size_t>(channels * bitsPerSample / 8); }
  std::size_t Frames() const { return FrameBytes() == 0 ? 0 : samples.size() / FrameBytes(); }
};

// The sound of a WAVE image: integer PCM of 8 or 16 bits, one to eight
// channels, chunks in any order and word aligned. Nothing for anything else,
// or for an image whose chunks run past its end.
std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> image);

}  // namespace quorvane::sound
