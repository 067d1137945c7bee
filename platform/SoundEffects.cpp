/*
 * Hands the sound on to the current platform to play.
 */
#include "SoundEffects.h"

#include "Platform.h"

namespace quorvane {

void PlaySoundEffect(SoundEffect sound) {
  CurrentPlatform().PlaySound(sound);
}

}  // namespace quorvane
