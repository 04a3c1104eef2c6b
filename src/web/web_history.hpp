#pragma once

#include <functional>

#include "commands/keypad.hpp"

namespace zelto {

class Services;
class Zelto;

// The page's history panel and zoom: the pop-up commands that the desktop's
// window runs itself. The panel script (web/zelto-history.js) shows the
// same tape as the window's history and keeps it in the browser's storage.
// afterPutBack runs after an entry is put back, as after every key.
void StartPageHistory(Zelto& zelto, Services& services, std::function<void()> afterPutBack);
// "history…" and the zoom items; false for every other command.
bool RunPageWindowCommand(MenuCommand id);

}  // namespace zelto
