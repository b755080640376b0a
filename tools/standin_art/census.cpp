// Drives the game headless with no art at all, so every file it asks for is one it names
// in its own tables and scene code. Pictures are read off the stage after every frame
// (hidden ones too, so clip frames and pictures shown later count); sounds through the
// recording backend's file resolver, which every load passes through.
#include "tools/standin_art/census.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/recording/recording_audio.h"
#include "engine/particles/emitter.h"
#include "engine/script/script.h"
#include "game/shell/flickreel.h"
#include "game/shell/game.h"

namespace sk::standin {

namespace {

namespace fs = std::filesystem;
using game::Game;

// screen: the current screen's pictures, when o is its own and not the HUD's.
void notePicture(Census& c, std::set<std::string>* screen, const std::string& file, float w, float h,
                 bool clipFrame) {
  if (file.empty() || w <= 0 || h <= 0) return;
  if (screen) screen->insert(file);
  auto [it, fresh] = c.pictures.try_emplace(file, Picture{w, h, clipFrame});
  // A clip's scale may be tweened later, so its frames keep their first size; a particle
  // keeps its largest, a picture the largest it is declared at.
  if (!fresh && !it->second.clipFrame && w * h > it->second.w * it->second.h)
    it->second = Picture{w, h, clipFrame};
}

void look(const DisplayObject& o, Census& c, std::set<std::string>* screen) {
  switch (o.kind) {
    case DisplayObject::Kind::Group:
      for (const auto& child : static_cast<const Group&>(o).children()) look(*child, c, screen);
      break;
    case DisplayObject::Kind::Image: {
      const auto& img = static_cast<const Image&>(o);
      // A clip's frames are made at their file's own size and the clip is then scaled to
      // its place, so the drawn size is the frame's times the clip's scale.
      if (const auto* clip = dynamic_cast<const game::flickreel::Clip*>(img.parent())) {
        const float sx = std::fabs(clip->xScale), sy = std::fabs(clip->yScale);
        // Without art a frame made at its file's size is 64 x 64 points.
        if (sx == 1 && sy == 1 && img.w == 64 && img.h == 64) c.unscaledFrames.insert(img.file);
        notePicture(c, screen, img.file, img.w * sx, img.h * sy, true);
      } else {
        notePicture(c, screen, img.file, img.w, img.h, false);
      }
      break;
    }
    case DisplayObject::Kind::Emitter: {
      const auto& e = static_cast<const Emitter&>(o);
      auto note = [&c, screen](const ParticleProps& props, float scale) {
        for (const std::string& file : props.images)
          notePicture(c, screen, file, props.width * scale, props.height * scale, false);
      };
      for (const Particle* p : e.particles()) note(*p->props, p->size);
      // A type that has not given off a particle yet still has its pictures made ready.
      for (std::size_t i = 0; i < e.attachedCount(); ++i) note(e.attachedType(i).props(), e.scale());
      break;
    }
    default: break;
  }
}

// Watches one engine: the stage after every frame and every sound file it resolves.
void watch(Engine& engine, Census& c) {
  Stage* stage = &engine.stage();
  SceneManager* scenes = &engine.scenes();
  engine.time().addFrameListener([stage, scenes, &c, change = -1]() mutable {
    std::set<std::string>* screen = scenes->current() ? &c.screens[scenes->currentName()] : nullptr;
    look(*stage->sceneLayer(), c, screen);
    look(*stage->particleLayer(), c, screen);
    look(*stage->topLayer(), c, nullptr);
    if (!screen || scenes->changes() == change) return;
    change = scenes->changes();
    auto [first, fresh] = c.shownFirst.try_emplace(scenes->currentName());
    if (fresh)
      forEachImageFile(*stage->sceneLayer(), [&](const std::string& file, bool drawn) {
        if (drawn) first->second.insert(file);
      });
  });
  if (RecordingAudio* rec = engine.recording()) {
    Engine* e = &engine;
    rec->setResolver([e, &c](const std::string& file) {
      if (!file.empty()) c.sounds.insert(file);
      return e->assetPath(file);
    });
  }
}

// A new game on an empty assets folder and a data folder of its own.
struct Session {
  Session(const CensusPlan& plan, Census& c, const fs::path& scratch) {
    Options opts;
    opts.headless = true;
    opts.echoConsole = false;
    opts.assets = (scratch / "no-art").string();
    opts.dataDir = (scratch / "data").string();
    opts.configPath = plan.configPath;
    opts.fontPath = plan.font;
    fs::create_directories(opts.assets);
    fs::create_directories(opts.dataDir);
    game = std::make_unique<Game>(opts);
    watch(game->engine(), c);
    game->start();
  }
  std::unique_ptr<Game> game;
};

fs::path scratchDir(int n) {
  fs::path p = fs::temp_directory_path() /
               ("shardkeep-census-" + std::to_string(::getpid()) + "-" + std::to_string(n));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

void visitScreens(const CensusPlan& plan, Census& c, int& session) {
  fs::path scratch = scratchDir(session++);
  {
    Session s(plan, c, scratch);
    Game& g = *s.game;
    for (const std::string& name : g.screens().names()) {
      if (!g.gotoScreen(name)) {
        c.failures.push_back("screen " + name + ": refused");
        continue;
      }
      Engine& e = g.engine();
      const Micros limit = e.time().now() + ms(10000);
      e.step();
      while ((g.busy() || e.scenes().changing()) && e.time().now() < limit) e.step();
      e.advance(Micros(plan.screenWaitMs * 1000));
    }
  }
  fs::remove_all(scratch);
}

void playScript(const CensusPlan& plan, const std::string& file, Census& c, int& session) {
  fs::path scratch = scratchDir(session++);
  {
    Session s(plan, c, scratch);
    // The start-up's own loads were watched already; a restart's are missed, but they
    // are the same files.
    RelayHost host(*s.game, [&c, first = true](Engine& e) mutable {
      if (!first) watch(e, c);
      first = false;
    });
    ScriptResult r = runScript(host, file);
    if (r.failed) {
      std::string why = r.messages.empty() ? "failed" : r.messages.back();
      c.failures.push_back(file + ": " + why);
    }
  }
  fs::remove_all(scratch);
}

}  // namespace

Census takeCensus(const CensusPlan& plan) {
  Census c;
  int session = 0;
  if (plan.screens) visitScreens(plan, c, session);
  for (const std::string& file : plan.scripts) playScript(plan, file, c, session);
  return c;
}

}  // namespace sk::standin
