// The entry point of the sound module, a library of its own so that the
// program does not load Qt Multimedia and its audio libraries at start-up:
// QtPlatform loads it at the first sound.
#pragma once

// The module's file name without the platform's prefix and suffix.
#define QUORVANE_SOUND_MODULE "quorvane_sound"

// Plays the sound at url (a qrc: or file: URL, in UTF-8) at once and without
// waiting for it; a sound still playing stops first. Each URL gets its own
// player, made at its first use.
using QuorvanePlaySoundFunction = void (*)(const char* url);
#define QUORVANE_PLAY_SOUND_SYMBOL "QuorvanePlaySound"
