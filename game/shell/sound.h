// Sounds that outlive their screen: the `exitsound` a scene starts as the player leaves
// it, which plays on channel 3, 4 or 5 across the change and frees itself when it ends
// through one dispose function, named by the eleven handlers of the table below.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/audio.h"

namespace sk {
class Console;
}

namespace sk::game {

// The eleven dispose handlers. They behave alike; the name records which exit of which
// screen the sound belongs to, and the table gives its file and channels.
enum class Dispose {
  disposesoftstep,
  disposegatesoftstep,
  disposehardstep,
  disposstepehardstep,
  disposeportalsound,
  disposespiritportal,
  disposecoffinportal,
  disposegongportal,
  disposeendportal,
  disposetunneldoor,
  disposemausdoor,
};

struct DisposeInfo {
  std::string_view name;
  std::string_view file;
  std::array<int, 2> channels;  // the first is the default; 0: none further
};

inline constexpr std::array<DisposeInfo, 11> kDisposeHandlers = {{
    {"disposesoftstep", "sounds/dirtsteps.mp3", {3, 0}},
    {"disposegatesoftstep", "sounds/dirtsteps.mp3", {3, 0}},
    {"disposehardstep", "sounds/hardsteps.mp3", {3, 0}},
    {"disposstepehardstep", "sounds/hardsteps.mp3", {3, 5}},
    {"disposeportalsound", "sounds/portal.mp3", {4, 0}},
    {"disposespiritportal", "sounds/portal.mp3", {4, 0}},
    {"disposecoffinportal", "sounds/portal.mp3", {4, 0}},
    {"disposegongportal", "sounds/portal.mp3", {4, 0}},
    {"disposeendportal", "sounds/portal.mp3", {4, 0}},
    {"disposetunneldoor", "sounds/largedoor.mp3", {4, 0}},
    {"disposemausdoor", "sounds/largedoor.mp3", {4, 0}},
}};

constexpr const DisposeInfo& info(Dispose d) { return kDisposeHandlers[static_cast<std::size_t>(d)]; }

// The handler every exitsound ends in: stops its channel only while that channel still
// plays this sound (a later play there is left alone), and frees the sound once.
void disposeexitsound(Audio& audio, int channel, const SoundRef& sound);

// One exitsound of one scene visit, loaded in the scene's create (ShellScene::exitSound).
class ExitSound {
 public:
  ExitSound() = default;
  ExitSound(Audio& audio, Console& console, Dispose which);

  // Plays the sound on `channel` (0: the handler's first channel) with its dispose
  // handler. False, and nothing played, when it was started already, or (with a console
  // line) when the channel is not one of the handler's.
  bool start(int channel = 0);
  bool started() const { return s_ && s_->started; }
  SoundRef sound() const { return s_ ? s_->sound : nullptr; }
  Dispose which() const { return s_ ? s_->which : Dispose::disposesoftstep; }
  // Frees the sound when it was never started; a started one frees itself.
  void release();

 private:
  struct Shared {
    Audio* audio;
    Console* console;
    Dispose which;
    SoundRef sound;
    bool started = false;
  };
  std::shared_ptr<Shared> s_;
};

}  // namespace sk::game
