// The game's audio plan: the music and sound settings on the channel volumes, the
// scene sounds stopped on leaving, the two music tracks on channel 1, and the choice of
// a free channel. Channels: 1 music, 2-5 interface and exit sounds, 7 popup, 6+ free.
#include <sstream>

#include "game/shell/game.h"

namespace sk::game {

namespace {

constexpr int kMusicChannel = 1;
constexpr int kPopupChannel = 7;
constexpr int kFirstSceneChannel = 6;

std::string volumeText(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

void Game::changesound() {
  Audio& audio = engine_->audio();
  const State& s = *state_;
  if (s.musicon == 1) audio.setVolume(kMusicChannel, 0.5f);
  if (s.musicon == 0) audio.setVolume(kMusicChannel, 0.0f);
  if (s.soundon == 1 || s.soundon == 0)
    for (int c = 2; c <= kChannels; ++c) audio.setVolume(c, s.soundon == 1 ? 1.0f : 0.0f);
  engine_->console().line(volumeText(audio.volume(1)));
  engine_->console().line(volumeText(audio.volume(2)));
}

void Game::stopsound() {
  Audio& audio = engine_->audio();
  for (int c = kFirstSceneChannel; c <= kChannels; ++c)
    state_->isChannelActive[static_cast<std::size_t>(c)] = audio.isActive(c) ? 1 : 0;
  for (int c = kFirstSceneChannel; c <= kChannels; ++c) {
    if (!state_->isChannelActive[static_cast<std::size_t>(c)]) continue;
    audio.stop(c);
    engine_->console().line("channel " + std::to_string(c) + " active");
  }
}

void Game::starttitle() {
  state_->titlemusic = engine_->audio().loadSound("sounds/title.mp3");
  engine_->audio().play(state_->titlemusic, PlayOptions{.channel = kMusicChannel, .loops = -1});
  engine_->console().line("start title music is playing");
}

// Stops channel 1, frees whichever track it held, and streams `file` into `track`.
void Game::switchmusic(SoundRef State::*track, const char* file, const char* line) {
  Audio& audio = engine_->audio();
  audio.stop(kMusicChannel);
  for (SoundRef* held : {&state_->titlemusic, &state_->gamemusic}) {
    if (*held) audio.free(*held);
    held->reset();
  }
  (*state_).*track = audio.loadStream(file);
  audio.play((*state_).*track, PlayOptions{.channel = kMusicChannel, .loops = -1});
  engine_->console().line(line);
}

void Game::titletogame() { switchmusic(&State::gamemusic, "sounds/background.mp3", "game music is playing"); }

void Game::gametotitle() { switchmusic(&State::titlemusic, "sounds/title.mp3", "title music is playing"); }

void Game::startrain() { playsound(state_->rainsound, -1); }

int Game::playsound(const SoundRef& sound, int loops) {
  Audio& audio = engine_->audio();
  // Chosen here rather than by the platform, which would also hand out the popup's 7.
  for (int c = kFirstSceneChannel; c <= kChannels; ++c) {
    if (c == kPopupChannel || audio.isActive(c)) continue;
    return audio.play(sound, PlayOptions{.channel = c, .loops = loops});
  }
  engine_->console().line("no free channel for " + (sound ? sound->file : std::string("a sound")) + "; not played");
  return 0;
}

int Game::playon(int channel, const SoundRef& sound, bool stopFirst) {
  Audio& audio = engine_->audio();
  if (stopFirst) audio.stop(channel);
  return audio.play(sound, PlayOptions{.channel = channel});
}

}  // namespace sk::game
