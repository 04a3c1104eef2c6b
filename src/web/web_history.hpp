#pragma once

#include <functional>

#include "commands/keypad.hpp"

namespace zelto {

class Services;
class Zelto;

// The page's history panel and zoom: the pop-up commands that the desktop's
// window runs itself. The panel script (web/zelto-history.js) shows the
// same tape as the window's history and keeps it in the browser's storage.
// afterEntryUsed runs after an entry is put back or copied, as after every key
// (a text copied takes the place of a picture the hint line offers).
void StartPageHistory(Zelto& zelto, Services& services, std::function<void()> afterEntryUsed);
// "history…" and the zoom items; false for every other command.
bool RunPageWindowCommand(MenuCommand id);

}  // namespace zelto
