// SDL2_mixer, loaded at run time rather than linked: it and the thirteen libraries only it
// needs (fluidsynth, jack, modplug, glib's objects...) would otherwise be mapped before
// main, ahead of the window. One table of the functions the backend calls, named as the
// mixer names them.
#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace sk {

// Every mixer function the backend uses.
#define SK_MIXER_FUNCTIONS(X)                                                                     \
  X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_Init) X(Mix_Quit) X(Mix_QuerySpec)                    \
  X(Mix_AllocateChannels) X(Mix_ReserveChannels) X(Mix_Volume) X(Mix_VolumeMusic)                \
  X(Mix_ChannelFinished) X(Mix_HookMusicFinished) X(Mix_GetNumChunkDecoders)                     \
  X(Mix_GetChunkDecoder) X(Mix_LoadWAV) X(Mix_FreeChunk) X(Mix_LoadMUS) X(Mix_LoadMUS_RW)        \
  X(Mix_MusicDuration) X(Mix_FreeMusic) X(Mix_PlayChannel) X(Mix_PlayMusic) X(Mix_HaltChannel)   \
  X(Mix_HaltMusic)

struct MixerLibrary {
#define SK_MIXER_POINTER(name) decltype(&::name) name = nullptr;
  SK_MIXER_FUNCTIONS(SK_MIXER_POINTER)
#undef SK_MIXER_POINTER

  // The mixer's own soname; SK_MIXER_LIBRARY in the environment names another file.
  static constexpr const char* kDefaultName = "libSDL2_mixer-2.0.so.0";
  static std::string nameFromEnvironment();

  // Opens the library (thread-safe; it is never unloaded, as its threads and exit
  // handlers may outlive any one engine) and finds every function; nothing, with why
  // naming the file and the fault, when either fails.
  static std::optional<MixerLibrary> load(const std::string& name, std::string& why);
};

}  // namespace sk
