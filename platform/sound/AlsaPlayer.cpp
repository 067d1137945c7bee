#include "AlsaPlayer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace quorvane::sound {

namespace {

constexpr unsigned kLatencyMicroseconds = 100'000;
constexpr int kIdleCloseMilliseconds = 2'000;
constexpr int kPollMilliseconds = 5;

// alsa-lib writes its own complaints to standard error, among them one for a
// machine without a sound card; a sound not heard there is no error.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_format_t FormatOf(const WaveSound& sound) {
  return sound.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
}

}  // namespace

// The open device and the format it was set up for.
struct AlsaPlayer::Device {
  snd_pcm_t* pcm = nullptr;
  snd_pcm_format_t format = SND_PCM_FORMAT_UNKNOWN;
  int channels = 0;
  unsigned rate = 0;

  void Close() {
    if (pcm == nullptr) return;
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
    pcm = nullptr;
  }

  // Opens the device, or sets it up again for another format; false when
  // there is no device to play on.
  bool Prepare(const std::string& name, const WaveSound& sound) {
    const snd_pcm_format_t wanted = FormatOf(sound);
    if (pcm != nullptr && (format != wanted || channels != sound.channels || rate != sound.rate))
      Close();
    if (pcm == nullptr) {
      // Never waits: a device another program holds is no device for a click.
      if (snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm = nullptr;
        return false;
      }
      if (snd_pcm_set_params(pcm, wanted, SND_PCM_ACCESS_RW_INTERLEAVED,
                             static_cast<unsigned>(sound.channels), sound.rate, 1,
                             kLatencyMicroseconds) < 0) {
        Close();
        return false;
      }
      format = wanted;
      channels = sound.channels;
      rate = sound.rate;
      return true;
    }
    return snd_pcm_prepare(pcm) >= 0;
  }
};

AlsaPlayer::AlsaPlayer(std::string device) : deviceName_(std::move(device)) {
  worker_ = std::thread([this] { Run(); });
}

AlsaPlayer::~AlsaPlayer() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void AlsaPlayer::Play(std::shared_ptr<const WaveSound> sound) {
  if (!sound || sound->Frames() == 0) return;
  {
    std::lock_guard lock(mutex_);
    next_ = std::move(sound);
    ++generation_;
  }
  changed_.notify_all();
}

AlsaPlayer::Outcome AlsaPlayer::Outcomes() const {
  std::lock_guard lock(mutex_);
  return outcome_;
}

void AlsaPlayer::WaitUntilIdle() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return quit_ || (!next_ && !busy_); });
}

bool AlsaPlayer::Interrupted(std::uint64_t generation, int milliseconds) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                           [&] { return quit_ || generation_ != generation; });
}

void AlsaPlayer::Run() {
  snd_lib_error_set_handler(IgnoreAlsaMessage);
  Device device;
  for (;;) {
    std::shared_ptr<const WaveSound> sound;
    std::uint64_t generation = 0;
    {
      std::unique_lock lock(mutex_);
      const auto ready = [this] { return quit_ || next_ != nullptr; };
      if (device.pcm != nullptr) {
        if (!changed_.wait_for(lock, std::chrono::milliseconds(kIdleCloseMilliseconds), ready)) {
          lock.unlock();
          device.Close();
          continue;
        }
      } else {
        changed_.wait(lock, ready);
      }
      if (quit_) break;
      sound = std::move(next_);
      next_ = nullptr;
      generation = generation_;
      busy_ = true;
    }
    Result result = Result::Failed;
    if (device.Prepare(deviceName_, *sound)) result = PlayOne(device, *sound, generation);
    if (result == Result::Failed) device.Close();
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
      if (result == Result::Finished) ++outcome_.finished;
      if (result == Result::Cut) ++outcome_.cut;
      if (result == Result::Failed) ++outcome_.failed;
    }
    changed_.notify_all();
  }
  device.Close();
  // The configuration alsa-lib read for the device, kept for the process.
  snd_config_update_free_global();
}

AlsaPlayer::Result AlsaPlayer::PlayOne(Device& device, const WaveSound& sound,
                                       std::uint64_t generation) {
  const std::size_t frameBytes = sound.FrameBytes();
  const std::size_t frames = sound.Frames();
  std::size_t written = 0;
  while (written < frames) {
    if (Interrupted(generation, 0)) {
      snd_pcm_drop(device.pcm);
      return Result::Cut;
    }
    const snd_pcm_sframes_t done =
        snd_pcm_writei(device.pcm, sound.samples.data() + written * frameBytes,
                       static_cast<snd_pcm_uframes_t>(frames - written));
    if (done == -EAGAIN) {
      // The buffer is full: wait for room, or for a newer sound.
      if (Interrupted(generation, kPollMilliseconds)) {
        snd_pcm_drop(device.pcm);
        return Result::Cut;
      }
      continue;
    }
    if (done < 0) {
      if (snd_pcm_recover(device.pcm, static_cast<int>(done), 1) < 0) return Result::Failed;
      continue;
    }
    written += static_cast<std::size_t>(done);
  }
  // Let the buffer play out, still cut short by a newer sound.
  for (;;) {
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(device.pcm, &delay) < 0 || delay <= 0) break;
    const int milliseconds =
        std::clamp(static_cast<int>(delay * 1000 / static_cast<long>(sound.rate)), 1, 10);
    if (Interrupted(generation, milliseconds)) {
      snd_pcm_drop(device.pcm);
      return Result::Cut;
    }
  }
  snd_pcm_drop(device.pcm);
  return Result::Finished;
}

}  // namespace quorvane::sound
