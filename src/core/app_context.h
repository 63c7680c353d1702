#pragma once

#include "app_paths.h"
#include "sound_system.h"

class Clock;
class Prompter;
class RandomSource;
class UrlOpener;

// The seams every part of the program reaches the outside world through. The program builds the
// real ones once; tests hand in temporary folders, a fixed clock, a scripted prompter and an
// opener that only records addresses, and a sound system of their own.
struct AppContext {
    AppPaths paths;
    Clock &clock;
    Prompter &prompter;
    RandomSource &random;
    UrlOpener &urls;
    SoundSystem &sound = silentSoundSystem();
};
