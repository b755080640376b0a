// The particle-effects service the engine owns: particle types and emitters made by
// name for the current scene, the per-frame update, updates on request and the release
// of everything at a scene's exit. Leans on the stage (the particle layer) and on the
// engine's seeded generator, so a headless run is repeatable.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/particles/emitter.h"
#include "engine/particles/particle_type.h"
#include "engine/time/scheduler.h"

namespace sk {

class Console;

class Particles {
 public:
  // Refusals go to the console, or to standard error without one.
  Particles(Stage& stage, std::mt19937_64& random, Console* console = nullptr);
  ~Particles();
  Particles(const Particles&) = delete;
  Particles& operator=(const Particles&) = delete;

  // A name already in use is taken over by the new one (with a console line).
  std::shared_ptr<ParticleType> newType(const std::string& name, ParticleProps props = {});
  // Made stopped, in the stage's particle layer; a scene may insert it into its own view.
  std::shared_ptr<Emitter> newEmitter(const std::string& name, float x, float y, float angle = 0,
                                      EmitterFlags flags = {});
  bool attach(const std::string& emitter, const std::string& type, float rate, Micros duration,
              Micros delay = 0);

  bool start(const std::string& emitter);
  bool stop(const std::string& emitter);
  bool burst(const std::string& emitter);
  bool setScale(const std::string& emitter, float scale);
  template <class V>
  bool setProperty(const std::string& type, Prop p, V&& v) {
    auto t = typeNamed(type, "set a property of");
    return t && t->set(p, std::forward<V>(v));
  }

  // Null when there is none (no console line: a look-up may be a question).
  std::shared_ptr<Emitter> get(const std::string& emitter) const;
  std::shared_ptr<ParticleType> type(const std::string& name) const;

  // The engine calls update once per frame; it moves particles only while the
  // automatic update is on (it is from the start). updateNow is the update on request.
  // Both advance by the time since the last update, so a second call at the same time
  // does nothing.
  void setAutoUpdate(bool on) { auto_ = on; }
  bool autoUpdate() const { return auto_; }
  void update(Micros now);
  void updateNow(Micros now);
  Micros lastUpdate() const { return last_; }

  // Every emitter leaves its group and the registry, with all particles and types.
  void releaseAll();

  std::size_t emitterCount() const { return emitters_.size(); }
  std::size_t typeCount() const { return types_.size(); }
  std::size_t particleCount() const;

 private:
  std::shared_ptr<Emitter> emitterNamed(const std::string& name, const char* action) const;
  template <class F>
  bool withEmitter(const std::string& name, const char* action, F&& f) {
    auto e = emitterNamed(name, action);
    if (e) f(*e);
    return e != nullptr;
  }
  std::shared_ptr<ParticleType> typeNamed(const std::string& name, const char* action) const;
  void report(const std::string& text) const;
  static void retire(Emitter& e);

  Stage& stage_;
  std::mt19937_64& random_;
  Console* console_;
  // Updated in the order they were made, which fixes the order of random draws.
  std::vector<std::pair<std::string, std::shared_ptr<Emitter>>> emitters_;
  std::map<std::string, std::shared_ptr<ParticleType>> types_;
  bool auto_ = true;
  bool started_ = false;
  Micros last_ = 0;
};

}  // namespace sk
