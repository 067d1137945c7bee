// The entry point of the sound modules, libraries of their own so that the
// program loads no audio library at start-up: QtPlatform loads one at the
// first sound, the first of these that loads.
#pragma once

// The modules' file names without the platform's prefix and suffix: ALSA
// straight, then Qt Multimedia (which brings its own audio stack and Qt
// Network with it) where the first is missing or cannot load.
#define QUORVANE_SOUND_MODULES \
  { "quorvane_sound_alsa", "quorvane_sound" }

// Plays the sound at url (a qrc: or file: URL, in UTF-8) at once and without
// waiting for it; a sound still playing stops first. Each sound is read at
// its first use.
using QuorvanePlaySoundFunction = void (*)(const char* url);
#define QUORVANE_PLAY_SOUND_SYMBOL "QuorvanePlaySound"
