// The front end: the splash, the title, the options, how to play, more help and more
// games, each built on the menu frame. registerFrontEnd puts them over the stand-ins.
#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"

namespace sk::game {

class Game;

void registerFrontEnd(ScreenRegistry& registry);

namespace frontend {

// The screens are built on the menu frame.
using menu::BackArrow;
using menu::breathingHalves;
using menu::MenuScreen;
using menu::Picture;
using menu::PulseHalf;
using menu::PulseStep;

// One factory per screen, each in the file named after its screen.
std::unique_ptr<Scene> makeTitleStart(Game& game);
std::unique_ptr<Scene> makeTitle(Game& game);
std::unique_ptr<Scene> makeOptions(Game& game);
std::unique_ptr<Scene> makeHowToPlay(Game& game);
std::unique_ptr<Scene> makeMoreHelp(Game& game);
std::unique_ptr<Scene> makeMoreGames(Game& game);

}  // namespace frontend

}  // namespace sk::game
