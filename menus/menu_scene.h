// The main menu scene "menu".
#pragma once

#include "app/game.h"
#include "menus/menu_art.h"

namespace zumbelo {

void registerMenuScene(Game& game);

}  // namespace zumbelo
