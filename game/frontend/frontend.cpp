// Registers the six front-end screens under their names, replacing the stand-ins.
#include "game/frontend/frontend.h"

#include "game/frontend/menuframe.h"

namespace sk::game {

namespace {

constexpr frontend::FramedScreen kScreens[] = {
    {"titlestart", frontend::makeTitleStart}, {"title", frontend::makeTitle},
    {"options", frontend::makeOptions},       {"howtoplay", frontend::makeHowToPlay},
    {"morehelp", frontend::makeMoreHelp},     {"moregames", frontend::makeMoreGames},
};

}  // namespace

void registerFrontEnd(ScreenRegistry& registry) {
  frontend::registerScreens(registry, kScreens);
}

}  // namespace sk::game
