// Registers the six front-end screens under their names, replacing the stand-ins.
#include "game/frontend/frontend.h"

namespace sk::game {

namespace {

struct Entry {
  const char* name;
  std::unique_ptr<Scene> (*make)(Game&);
};
constexpr Entry kScreens[] = {
    {"titlestart", frontend::makeTitleStart}, {"title", frontend::makeTitle},
    {"options", frontend::makeOptions},       {"howtoplay", frontend::makeHowToPlay},
    {"morehelp", frontend::makeMoreHelp},     {"moregames", frontend::makeMoreGames},
};

}  // namespace

void registerFrontEnd(ScreenRegistry& registry) {
  for (const Entry& e : kScreens) registry.add(e.name, e.make);
}

}  // namespace sk::game
