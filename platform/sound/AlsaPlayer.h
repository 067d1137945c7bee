// Plays PCM sounds through ALSA on a thread of its own: Play returns at once,
// and a new sound cuts the one still playing.
//
// The device stays open while sounds follow each other and is closed after
// two idle seconds, so that the program holds no sound device for nothing.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "WaveSound.h"

namespace quorvane::sound {

class AlsaPlayer {
 public:
  // device is an ALSA PCM name: "default" for the user's sound, "null" for
  // one that takes the samples and plays nothing.
  explicit AlsaPlayer(std::string device = "default");
  // Stops the sound that is playing and ends the thread.
  ~AlsaPlayer();
  AlsaPlayer(const AlsaPlayer&) = delete;
  AlsaPlayer& operator=(const AlsaPlayer&) = delete;

  void Play(std::shared_ptr<const WaveSound> sound);

  // What became of the sounds asked for so far.
  struct Outcome {
    int finished = 0;  // played to their end
    int cut = 0;       // stopped by a newer sound
    int failed = 0;    // no device, or one that refused the sound
  };
  Outcome Outcomes() const;
  // Waits until every sound asked for has finished, been cut or failed.
  void WaitUntilIdle() const;

 private:
  struct Device;
  enum class Result { Finished, Cut, Failed };

  void Run();
  Result PlayOne(Device& device, const WaveSound& sound, std::uint64_t generation);
  // Waits up to milliseconds; true when a newer sound or the end was asked for.
  bool Interrupted(std::uint64_t generation, int milliseconds);

  const std::string deviceName_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::shared_ptr<const WaveSound> next_;
  std::uint64_t generation_ = 0;
  bool busy_ = false;
  bool quit_ = false;
  Outcome outcome_;
  std::thread worker_;
};

}  // namespace quorvane::sound
