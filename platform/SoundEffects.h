// The two sound effects of the windows, played through the platform door
// (Platform.h).
//
//   PlaySoundEffect(SoundEffect::Click);  // returns at once
#pragma once

namespace quorvane {

enum class SoundEffect {
  CalculatorOpens,  // a soft chime: the toolbar opens the sequential calculator
  Click,            // option buttons and check boxes
};

// Starts the sound and returns at once; a new sound cuts off the one
// playing. No event runs meanwhile: the handler that plays a sound goes on
// with its work undisturbed.
void PlaySoundEffect(SoundEffect sound);

}  // namespace quorvane
