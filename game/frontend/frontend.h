// The front end: the splash, the title, the options, how to play, more help and more
// games, each built on the menu frame. registerFrontEnd registers them.
#pragma once

#include "game/scenery/menuframe.h"
#include "game/shell/screenlist.h"
#include "game/shell/screens.h"

namespace sk::game {

void registerFrontEnd(ScreenRegistry& registry);

namespace frontend {

// The screens are built on the menu frame.
using menu::BackArrow;
using menu::breathingHalves;
using menu::MenuScreen;
using menu::Picture;
using menu::PulseHalf;
using menu::PulseStep;

// The screens, one line each: the file of screen N defines `void addN(ScreenRegistry&)`,
// which registers it; registerFrontEnd calls them in this order.
#define SK_FRONTEND_SCENES(X) \
  X(TitleStart)               \
  X(Title)                    \
  X(Options)                  \
  X(HowToPlay)                \
  X(MoreHelp)                 \
  X(MoreGames)
SK_FRONTEND_SCENES(SK_DECLARE_SCREEN)

}  // namespace frontend

}  // namespace sk::game
