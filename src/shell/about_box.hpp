#pragma once

#include <QString>

namespace zelto {

class Services;
struct ProgramValues;

// The window's about box: the original's text, with the pop-up named as it
// is here, the home page, the settings file that was read and the folders
// where the remembered settings and the history are kept. It is the
// window's alone: the calculator's own boxes (the licence among them) are
// not here.
class AboutBox {
public:
    static void Show(Services& services, const ProgramValues& values);
};

}  // namespace zelto
