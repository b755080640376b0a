// Finds the mixer's functions with dlopen and dlsym; a library of the wrong kind (one that
// lacks a function) is refused whole rather than failing at its first call.
#include "engine/audio/sdl/mixer_library.h"

#include <dlfcn.h>

#include <cstdlib>

namespace sk {

std::string MixerLibrary::nameFromEnvironment() {
  const char* named = std::getenv("SK_MIXER_LIBRARY");
  return named && *named ? named : kDefaultName;
}

std::optional<MixerLibrary> MixerLibrary::load(const std::string& name, std::string& why) {
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* err = dlerror();
    why = "cannot load " + name + (err ? std::string(" (") + err + ")" : "");
    return std::nullopt;
  }
  MixerLibrary lib;
  std::string missing;
#define SK_MIXER_FIND(fn)                                                   \
  lib.fn = reinterpret_cast<decltype(lib.fn)>(dlsym(handle, #fn));          \
  if (!lib.fn) missing += (missing.empty() ? "" : ", ") + std::string(#fn);
  SK_MIXER_FUNCTIONS(SK_MIXER_FIND)
#undef SK_MIXER_FIND
  if (!missing.empty()) {
    why = name + " lacks " + missing;
    return std::nullopt;  // left loaded: unloading a library is never safe here
  }
  return lib;
}

}  // namespace sk
