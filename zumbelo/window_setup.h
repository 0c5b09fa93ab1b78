// What the game hands the window backend: its name, where its settings and resources live, the renderer the player chose.
#pragma once

#include <string>

#include "platform/sdl/window.h"

namespace zumbelo {

// Where "settings.db" lives when no folder is given: the user's data folder for the game
// (zumbelo/Zumbelo under $XDG_DATA_HOME, else ~/.local/share), made when it is not there yet.
std::string defaultDocumentsDir();
// The built asset folder beside the executable (or one above it), or the installed one under
// <prefix>/share/zumbelo.
std::string defaultResourceDir();
// The player's choice: ZUMBELO_RENDERER=gpu (where it is real) or =opengl (always); else never.
platform::sdl::GpuChoice rendererChoice();

// The game's window: its title, its messages, the renderer chosen and its default folders.
platform::sdl::WindowOptions windowOptions();

}  // namespace zumbelo
