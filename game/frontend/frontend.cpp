// Registers the six front-end screens under their names, replacing the stand-ins.
#include "game/frontend/frontend.h"

#include "game/scenery/menuframe.h"

namespace sk::game {

namespace {

constexpr menu::FramedScreen kScreens[] = {
    {"titlestart", frontend::makeTitleStart}, {"title", frontend::makeTitle},
    {"options", frontend::makeOptions},       {"howtoplay", frontend::makeHowToPlay},
    {"morehelp", frontend::makeMoreHelp},     {"moregames", frontend::makeMoreGames},
};

}  // namespace

void registerFrontEnd(ScreenRegistry& registry) {
  menu::registerScreens(registry, kScreens);
}

}  // namespace sk::game
