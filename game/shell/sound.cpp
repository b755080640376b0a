// The exitsound and its dispose handler; see sound.h.
#include "game/shell/sound.h"

#include <algorithm>
#include <string>

#include "engine/system/console.h"

namespace sk::game {

// Plays a sound that can outlast the object that started it. The constructor loads it, and start
// gives it to a channel with a callback ending in disposeexitsound. The shared started flag
// decides who frees it: the callback once playing has begun, otherwise release.
void disposeexitsound(Audio& audio, int channel, const SoundRef& sound) {
  if (!sound) return;
  if (audio.playing(channel) == sound) audio.stop(channel);
  if (!sound->freed) audio.free(sound);
}

ExitSound::ExitSound(Audio& audio, Console& console, Dispose which)
    : s_(std::make_shared<Shared>(
          Shared{&audio, &console, which, audio.loadSound(std::string(info(which).file))})) {}

bool ExitSound::start(int channel) {
  if (!s_ || s_->started || !s_->sound || s_->sound->freed) return false;
  const auto& channels = info(s_->which).channels;
  if (channel == 0) channel = channels[0];
  if (std::find(channels.begin(), channels.end(), channel) == channels.end()) {
    s_->console->line(std::string(info(s_->which).name) + ": channel " + std::to_string(channel) +
                      " is not one of its channels; not played");
    return false;
  }
  Audio* audio = s_->audio;
  PlayOptions opts;
  opts.channel = channel;
  // Captures the Audio pointer and not this, so the callback does not depend on the ExitSound
  // still existing.
  opts.onComplete = [audio](int ch, const SoundRef& sound, bool) { disposeexitsound(*audio, ch, sound); };
  // A refused play leaves started false, so release still frees the sound.
  if (audio->play(s_->sound, std::move(opts)) == 0) return false;
  s_->started = true;
  return true;
}

void ExitSound::release() {
  if (s_ && !s_->started && s_->sound && !s_->sound->freed) s_->audio->free(s_->sound);
}

}  // namespace sk::game
