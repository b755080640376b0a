// Channel bookkeeping shared by the device and recording backends. A play ends exactly
// once: by a cut (stop, free, a new play on its channel) or by itself, as the device
// reports it or the clock says; the game's callback runs in the next pump.
#include "engine/audio/channels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>

namespace sk {

namespace {

// Follows each play from play() to its callback. play() fills the channel's slot; a cut, a device
// report or the clock ends it through finish(), which empties the slot and queues a Done entry,
// and pump() turns that queue into Complete events and callbacks. A slot's active flag and its bit
// in playingMask_ must change together, since the clock pass visits only channels whose bit is
// set. Device reports wait in deviceEnds_ under deviceMutex_ until pump() compares their stamp
// with the channel's counter.
bool validChannel(int channel) { return channel >= 1 && channel <= kChannels; }

std::string noChannel(int channel) {
  return "no channel " + std::to_string(channel) + " (channels are 1.." +
         std::to_string(kChannels) + ")";
}

}  // namespace

ChannelAudio::ChannelAudio(Console& console, const Scheduler& clock, Micros nominalLength,
                           SoundResolver resolver)
    : console_(console),
      clock_(clock),
      nominal_(nominalLength),
      resolver_(std::move(resolver)),
      self_(std::make_shared<ChannelAudio*>(this)) {
  volumes_.fill(1.0f);
}

ChannelAudio::~ChannelAudio() {
  // Sounds that outlive the backend must not call back into it.
  self_.reset();
}

SoundRef ChannelAudio::loadSound(const std::string& file) { return load(file, false); }
SoundRef ChannelAudio::loadStream(const std::string& file) { return load(file, true); }

// Never returns null: a file that is missing or cannot be decoded gives a silent sound of nominal
// length, so it still plays and completes on the clock.
SoundRef ChannelAudio::load(const std::string& file, bool stream) {
  std::weak_ptr<ChannelAudio*> owner = self_;
  SoundRef s(new Sound, [owner](Sound* p) {
    if (auto o = owner.lock()) (*o)->releaseNative(*p);
    delete p;
  });
  s->file = file;
  s->stream = stream;

  std::string path;
  if (resolver_) {
    path = resolver_(file);
  } else {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) path = file;
  }
  std::string why;
  if (path.empty()) {
    nameOnce(file, "missing sound: " + file);
  } else if (!decode(*s, path, why)) {
    nameOnce(file, "unreadable sound: " + file + " (" + why + ")");
  } else {
    // Membership in loaded_ is what allows release() later and start() in play(). A decode that
    // succeeds but leaves native null stays out, and its plays are timed on the clock.
    if (s->native) loaded_.insert(s.get());
    return s;
  }
  s->native = nullptr;
  s->silent = true;
  s->length = nominal_;
  return s;
}

void ChannelAudio::nameOnce(const std::string& file, const std::string& text) {
  if (named_.insert(file).second) console_.line(text);
}

// Returns the channel used, or 0 when the request is dropped. Every refusal comes before the cut,
// so a dropped request leaves the play already on that channel running.
int ChannelAudio::play(const SoundRef& sound, PlayOptions opts) {
  if (!sound) {
    drop(sound, opts.channel, "no sound given");
    return 0;
  }
  if (sound->freed) {
    drop(sound, opts.channel, "played after it was freed");
    return 0;
  }
  int channel = opts.channel;
  // A stream left to choose goes to channel 1 even when that is busy or reserved, and cuts what
  // plays there.
  if (sound->stream && channel == 0) channel = 1;
  if (sound->stream && channel != 1) {
    drop(sound, channel, "a stream plays only on channel 1");
    return 0;
  }
  if (channel == 0) {
    // The search starts above the reserved channels: with reserved_ at 2 it tries 3 first, and
    // with all of them reserved it finds none. Naming a reserved channel outright still works.
    for (int c = reserved_ + 1; c <= kChannels && channel == 0; ++c) {
      if (!plays_[c].active) channel = c;
    }
    if (channel == 0) {
      drop(sound, 0, "no free channel");
      return 0;
    }
  } else if (!validChannel(channel)) {
    drop(sound, channel, noChannel(channel));
    return 0;
  }

  // The old play must end before the slot is refilled, because finish() moves its sound and
  // callback out of the slot into the queue.
  if (plays_[channel].active) cut(channel);

  const int loops = opts.loops < 0 ? -1 : opts.loops;
  Play& p = plays_[channel];
  p.active = true;
  playingMask_ |= 1u << channel;
  p.sound = sound;
  p.onComplete = std::move(opts.onComplete);
  p.forever = loops < 0;
  // The counter moves before the device starts, so any end it reports is of this play.
  ids_[channel].fetch_add(1);
  p.onDevice = !sound->silent && loaded_.count(sound.get()) && start(channel, *sound, loops);
  // loops counts the repeats after the first pass: a pass of 500000 with loops 2 ends at now() +
  // 1500000.
  if ((!p.onDevice || clockOnly_) && !p.forever) p.endsAt = now() + passLength(*sound) * (loops + 1);
  note(event(AudioEvent::Kind::Play, channel, sound->file));
  return channel;
}

bool ChannelAudio::start(int channel, const Sound& s, int loops) {
  (void)channel, (void)s, (void)loops;
  return false;
}

void ChannelAudio::drop(const SoundRef& sound, int channel, const std::string& why) {
  const std::string file = sound ? sound->file : "";
  console_.line("sound dropped: " + (file.empty() ? "(none)" : file) + " (" + why + ")");
  note(event(AudioEvent::Kind::Drop, channel, file));
}

void ChannelAudio::cut(int channel) {
  // Logged first, since finish() empties the slot the file name is read from.
  note(event(AudioEvent::Kind::Stop, channel, plays_[channel].sound->file));
  finish(channel, false);
}

void ChannelAudio::finish(int channel, bool completed) {
  Play p = std::move(plays_[channel]);
  plays_[channel] = Play{};
  playingMask_ &= ~(1u << channel);
  // A play that ended by itself needs no halt, unless the clock ended it: the device may then
  // still be sounding. The slot is already empty here, so an end reported from inside the halt
  // matches no active play.
  if ((!completed || clockOnly_) && p.onDevice) halt(channel, *p.sound);
  done_.push_back({channel, std::move(p.sound), std::move(p.onComplete), completed});
}

void ChannelAudio::stop(int channel) {
  if (channel == 0) {
    for (int c = 1; c <= kChannels; ++c) {
      if (plays_[c].active) cut(c);
    }
    return;
  }
  if (!validChannel(channel)) {
    console_.line("stop: " + noChannel(channel));
    return;
  }
  if (plays_[channel].active) {
    cut(channel);
  } else {
    note(event(AudioEvent::Kind::Stop, channel, ""));
  }
}

bool ChannelAudio::isActive(int channel) const {
  return validChannel(channel) && plays_[channel].active;
}

SoundRef ChannelAudio::playing(int channel) const {
  return validChannel(channel) ? plays_[channel].sound : nullptr;
}

void ChannelAudio::setVolume(int channel, float v) {
  // NaN has to be caught before the clamp, which would let it through; infinities also become 0,
  // not 1.
  v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
  if (channel != 0 && !validChannel(channel)) {
    console_.line("setVolume: " + noChannel(channel));
    return;
  }
  for (int c = 1; c <= kChannels; ++c) {
    if (channel != 0 && c != channel) continue;
    volumes_[c] = v;
    applyVolume(c, v);
  }
  AudioEvent e = event(AudioEvent::Kind::Volume, channel, "");
  // event() gives volume 0 for channel 0, so a change to every channel needs the value put in
  // here.
  e.volume = v;
  note(e);
}

float ChannelAudio::volume(int channel) const {
  return validChannel(channel) ? volumes_[channel] : 0.0f;
}

void ChannelAudio::reserveChannels(int n) {
  reserved_ = std::clamp(n, 0, kChannels);
  applyReserve(reserved_);
}

void ChannelAudio::free(const SoundRef& sound) {
  if (!sound || sound->freed) return;
  // Plays are cut while the native data still exists, as halt() may need it. Their queued entries
  // keep the Sound itself alive until the callbacks have run.
  for (int c = 1; c <= kChannels; ++c) {
    if (plays_[c].active && plays_[c].sound == sound) cut(c);
  }
  releaseNative(*sound);
  sound->freed = true;
  note(event(AudioEvent::Kind::Free, 0, sound->file));
}

void ChannelAudio::releaseNative(Sound& s) {
  // The erase is the guard that makes release() run once: after free(), the deleter of the last
  // reference finds nothing to erase.
  if (loaded_.erase(&s) == 0) return;
  release(s);
  s.native = nullptr;
}

void ChannelAudio::deviceFinished(int channel, std::uint64_t id) {
  std::lock_guard<std::mutex> lock(deviceMutex_);
  deviceEnds_.emplace_back(channel, id);
  // Raised under the same lock that pump() holds to lower it and take the list, so an end added
  // just after the swap raises it again and is not left behind.
  endsWaiting_.store(true, std::memory_order_release);
}

std::uint64_t ChannelAudio::playId(int channel) const {
  // Device callbacks call this off the main thread, so it reads the atomic counter and none of the
  // slots.
  return validChannel(channel) ? ids_[channel].load() : 0;
}

Micros ChannelAudio::now() const { return std::max(clock_.now(), lastPump_); }

[[gnu::hot]] void ChannelAudio::pump(Micros t) {
  lastPump_ = std::max(lastPump_, t);

  // Most frames nothing ends: no lock, no walk over idle channels.
  if (endsWaiting_.load(std::memory_order_acquire)) {
    std::vector<std::pair<int, std::uint64_t>> ends;
    {
      std::lock_guard<std::mutex> lock(deviceMutex_);
      endsWaiting_.store(false, std::memory_order_relaxed);
      ends.swap(deviceEnds_);
    }
    // A report counts only for the play it was stamped with, and only once.
    for (const auto& [channel, id] : ends) {
      // If a report stamped 4 arrives after a new play has moved the counter to 5, it is ignored.
      // A duplicate fails too, because finish() has cleared the active flag.
      if (!clockOnly_ && validChannel(channel) && plays_[channel].active &&
          plays_[channel].onDevice && ids_[channel].load() == id) {
        finish(channel, true);
      }
    }
  }

  if (playingMask_ != 0) {
    // Ends are gathered and sorted first, so callbacks run in order of end time, not of channel;
    // equal times go by the lower channel.
    std::vector<std::pair<Micros, int>> due;
    // Each step clears the lowest set bit: a mask of binary 1010 visits channel 1, then channel 3.
    for (std::uint32_t left = playingMask_; left != 0; left &= left - 1) {
      const int c = std::countr_zero(left);
      const Play& p = plays_[c];
      if (p.active && (!p.onDevice || clockOnly_) && !p.forever && p.endsAt <= lastPump_) {
        due.emplace_back(p.endsAt, c);
      }
    }
    std::sort(due.begin(), due.end());
    for (const auto& d : due) finish(d.second, true);
  }

  if (done_.empty()) return;
  // What the callbacks start or cut waits for the next pump.
  std::vector<Done> ready;
  // The swap also protects the loop below: a callback that cuts a play appends to done_, which
  // could move the entries being walked.
  ready.swap(done_);
  for (Done& d : ready) {
    AudioEvent e = event(AudioEvent::Kind::Complete, d.channel, d.sound->file);
    e.completed = d.completed;
    note(e);
    if (d.onComplete) d.onComplete(d.channel, d.sound, d.completed);
  }
}

AudioEvent ChannelAudio::event(AudioEvent::Kind kind, int channel, const std::string& file) const {
  AudioEvent e{kind};
  e.time = now();
  e.file = file;
  e.channel = channel;
  e.volume = validChannel(channel) ? volumes_[channel] : 0.0f;
  return e;
}

void ChannelAudio::shutDown() {
  for (int c = 1; c <= kChannels; ++c) {
    Play& p = plays_[c];
    if (p.active && p.onDevice) halt(c, *p.sound);
    p = Play{};
  }
  playingMask_ = 0;
  done_.clear();
  // Copied only after the slots and the queue have dropped their references. Those may destroy
  // sounds, whose deleters remove them from loaded_; a copy taken earlier could hold dangling
  // pointers.
  std::vector<Sound*> left(loaded_.begin(), loaded_.end());
  loaded_.clear();
  for (Sound* s : left) {
    release(*s);
    s->native = nullptr;
  }
  self_.reset();
}

}  // namespace sk
