// The headless script runner: one command a line, driving a real game through the
// engine and checking what it shows, holds, saves and plays. The game plugs in through
// ScriptHost for what only it knows (its state, its store, a restart).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/stop_signals.h"

namespace sk {

class Engine;

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // The engine the game currently runs on (a restart may build a new one).
  virtual Engine& engine() = 0;
  // A field of the game's shared state as text ("items[3]" for a slot); nullopt: unknown.
  virtual std::optional<std::string> stateValue(const std::string& key) = 0;
  // Path of the game's store file on disk ("" while there is none).
  virtual std::string storePath() = 0;
  // True while a scene change is under way or touches are locked.
  virtual bool busy() = 0;
  // Save as on exit and start the game again from the store.
  virtual void restart() = 0;
  // Changes to a screen as a scene change would; false for an unknown name.
  virtual bool gotoScreen(const std::string& name) = 0;
  // The signal that asks the run to end (SIGINT, SIGTERM), 0 while none came. Asked
  // between frames.
  virtual int stopSignal() { return 0; }
};

// Passes every call to another host, and hands each engine it runs on to `onEngine`: the
// first at construction, then the new one after every restart.
class RelayHost : public ScriptHost {
 public:
  RelayHost(ScriptHost& inner, std::function<void(Engine&)> onEngine)
      : inner_(inner), onEngine_(std::move(onEngine)) {
    onEngine_(inner_.engine());
  }
  Engine& engine() override { return inner_.engine(); }
  std::optional<std::string> stateValue(const std::string& key) override {
    return inner_.stateValue(key);
  }
  std::string storePath() override { return inner_.storePath(); }
  bool busy() override { return inner_.busy(); }
  void restart() override {
    inner_.restart();
    onEngine_(inner_.engine());
  }
  bool gotoScreen(const std::string& name) override { return inner_.gotoScreen(name); }
  int stopSignal() override { return inner_.stopSignal(); }

 private:
  ScriptHost& inner_;
  std::function<void(Engine&)> onEngine_;
};

// Passes every call to the game, and asks `signals` whether the run must stop.
class StoppableHost : public RelayHost {
 public:
  StoppableHost(ScriptHost& game, StopSignals& signals)
      : RelayHost(game, [](Engine&) {}), signals_(signals) {}
  int stopSignal() override { return signals_.caught(); }

 private:
  StopSignals& signals_;
};

struct ScriptResult {
  int passed = 0;
  int failed = 0;
  int stopSignal = 0;  // the signal that ended the run early, 0 when none did
  // "FILE:LINE: expected ..., got ...", control characters escaped as the console does.
  std::vector<std::string> messages;
};

// Runs the script; stops at the first failed expect or bad line (failed = 1), or at the
// frame after a stop signal came (stopSignal, with a message naming it and the line).
ScriptResult runScript(ScriptHost& host, const std::string& file);
ScriptResult runScriptText(ScriptHost& host, const std::string& name, const std::string& text);

}  // namespace sk
