#pragma once

#include "commands/keypad.hpp"

namespace zelto {

class WebServices;
class Zelto;

// The page's diagram panel: the calculator's side of it. While the panel is
// closed it does nothing at all; while it is open it looks at the calculator
// after every call and tells the page's panel script when the drawing changed.
void StartPageDiagram(Zelto& zelto, WebServices& services);
void FollowPageDiagram();
// The pop-up's diagram commands, which the page runs itself; false for others.
bool RunPageDiagramCommand(MenuCommand id);

}  // namespace zelto
