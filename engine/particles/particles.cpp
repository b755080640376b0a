// Name registry and clock of the particle service. Every refusal names the emitter or
// type and what was asked, on one console line.
#include "engine/particles/particles.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "engine/system/console.h"

namespace sk {

// Keeps emitters and particle types by name and passes requests on to them. Callers make a type
// and an emitter, join them with attach, then start or burst the emitter. Each frame update
// reaches updateNow, which moves every registered emitter over one shared span, from last_ to now,
// drawing from the one random source. The registry shares ownership with whoever holds the
// returned pointers, so releaseAll empties and detaches the emitters as well as dropping them.
Particles::Particles(Stage& stage, std::mt19937_64& random, Console* console)
    : stage_(stage), random_(random), console_(console) {}

Particles::~Particles() { releaseAll(); }

void Particles::report(const std::string& text) const {
  if (console_)
    console_->line("particles: " + text);
  else
    std::cerr << "particles: " << text << "\n";
}

std::shared_ptr<ParticleType> Particles::newType(const std::string& name, ParticleProps props) {
  if (types_.count(name)) report("type \"" + name + "\" made again; the new one replaces it");
  // Only a warning: the type is still made. The check has to come before props is moved from
  // below.
  if (!props.images.empty() && (props.width <= 0 || props.height <= 0))
    report("type \"" + name + "\" has an image but no size; its particles show nothing");
  auto t = std::make_shared<ParticleType>(name, std::move(props),
                                          [this](const std::string& line) { report(line); });
  types_[name] = t;
  return t;
}

// Others may still hold the emitter, so it is emptied and taken out of its group, not merely
// forgotten.
void Particles::retire(Emitter& e) {
  e.stop();
  e.clearParticles();
  e.removeSelf();
}

std::shared_ptr<Emitter> Particles::newEmitter(const std::string& name, float x, float y,
                                               float angle, EmitterFlags flags) {
  auto same = [&](const auto& entry) { return entry.first == name; };
  auto it = std::find_if(emitters_.begin(), emitters_.end(), same);
  if (it != emitters_.end()) {
    report("emitter \"" + name + "\" made again; the new one replaces it");
    // Retired before the erase, since the registry may hold the last pointer to it. The
    // replacement goes to the end of the list and so draws its random numbers last.
    retire(*it->second);
    emitters_.erase(it);
  }
  auto e = std::make_shared<Emitter>(x, y, angle, flags);
  e->name = name;
  stage_.particleLayer()->insert(e);
  emitters_.emplace_back(name, e);
  return e;
}

// The action completes the console line, as in: no emitter "fire" to start.
std::shared_ptr<Emitter> Particles::emitterNamed(const std::string& name,
                                                 const char* action) const {
  auto e = get(name);
  if (!e) report(std::string("no emitter \"") + name + "\" to " + action);
  return e;
}

std::shared_ptr<ParticleType> Particles::typeNamed(const std::string& name,
                                                   const char* action) const {
  auto t = type(name);
  if (!t) report(std::string("no type \"") + name + "\" to " + action);
  return t;
}

std::shared_ptr<Emitter> Particles::get(const std::string& name) const {
  for (const auto& [n, e] : emitters_)
    if (n == name) return e;
  return nullptr;
}

std::shared_ptr<ParticleType> Particles::type(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

bool Particles::attach(const std::string& emitter, const std::string& type, float rate,
                       Micros duration, Micros delay) {
  auto e = emitterNamed(emitter, "attach to");
  // Both names are looked up before either result is tested, so a call with two unknown names
  // reports both.
  auto t = typeNamed(type, "attach");
  if (!e || !t) return false;
  if (e->attach(t, rate, duration, delay)) {
    // Its pictures are made ready now, not when its first particle shows.
    if (ImageProbe* images = stage_.images())
      for (const std::string& file : t->props().images) images->made(file);
    return true;
  }
  std::ostringstream why;
  why << "type \"" << type << "\" on emitter \"" << emitter
      << "\" needs a rate and a duration above 0 and a delay of 0 or more (rate " << rate
      << ", duration " << duration / 1000.0 << " ms, delay " << delay / 1000.0 << " ms)";
  report(why.str());
  return false;
}

bool Particles::start(const std::string& emitter) {
  // The result tells only that the emitter was found; the same holds for stop, burst and setScale.
  return withEmitter(emitter, "start", [](Emitter& e) { e.start(); });
}

bool Particles::stop(const std::string& emitter) {
  return withEmitter(emitter, "stop", [](Emitter& e) { e.stop(); });
}

bool Particles::burst(const std::string& emitter) {
  return withEmitter(emitter, "burst", [](Emitter& e) { e.burst(); });
}

bool Particles::setScale(const std::string& emitter, float scale) {
  return withEmitter(emitter, "scale", [scale](Emitter& e) { e.setScale(scale); });
}

void Particles::update(Micros now) {
  if (auto_) updateNow(now);
}

[[gnu::hot]] void Particles::updateNow(Micros now) {
  if (!started_) {
    // The first update only sets the clock: a first call at 500000 advances from 500000 to 500000,
    // a span of zero.
    started_ = true;
    last_ = now;
  }
  // Time never runs backwards here: with last_ at 900 and now at 800, the span is 900 to 900 and
  // last_ stays.
  if (now < last_) now = last_;
  for (auto& [name, e] : emitters_) e->advance(last_, now, random_);
  last_ = now;
}

// Leaves the clock and the automatic-update setting as they were.
void Particles::releaseAll() {
  for (auto& [name, e] : emitters_) retire(*e);
  emitters_.clear();
  // A type a scene still holds must not report through a service that may be gone.
  for (auto& [name, t] : types_) t->setReport(nullptr);
  types_.clear();
}

std::size_t Particles::particleCount() const {
  std::size_t n = 0;
  for (const auto& [name, e] : emitters_) n += e->particleCount();
  return n;
}

}  // namespace sk
