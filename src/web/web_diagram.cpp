#include "web/web_diagram.hpp"

#include <emscripten.h>

#include <memory>
#include <string>

#include "commands/diagram_follower.hpp"
#include "commands/zelto.hpp"
#include "diagram/vector_diagram.hpp"
#include "web/web_canvas.hpp"
#include "web/web_services.hpp"

namespace zelto {

namespace {

// The panel's script (web/zelto-diagram.js) draws what these hand it. The
// calculator may start before that script has run (it is fetched apart):
// the module is left where the script looks for it when it comes.
EM_JS(void, zw_diagram_attach, (), {
    window.zeltoStarted = Module;
    if (window.zeltoDiagramPanel) window.zeltoDiagramPanel.attach(Module);
});
EM_JS(void, zw_diagram_changed, (), {
    if (window.zeltoDiagramPanel) window.zeltoDiagramPanel.changed();
});
EM_JS(void, zw_diagram_open, (), {
    if (window.zeltoDiagramPanel) window.zeltoDiagramPanel.open();
});
EM_JS(void, zw_diagram_to_clipboard, (int handle),
      { Module.zeltoPage.setClipboardPicture(handle, 'diagram'); });

class PageDiagram {
public:
    PageDiagram(Zelto& zelto, WebServices& services) : zelto_(zelto), services_(services), follower_(zelto) {}

    void SetOpen(bool open) {
        open_ = open;
        // The list file keeps its years for the chart only while someone looks.
        zelto_.FollowChart(open);
        if (open) Follow(true);
    }

    void Follow(bool always = false) {
        if (!open_) return;
        if (follower_.Refresh() || always) zw_diagram_changed();
    }

    DiagramFollower& Follower() { return follower_; }

    // The drawing as a picture of the page's, which the page then owns; 0
    // when the browser could give no canvas.
    int Picture() {
        follower_.Refresh();
        auto canvas = WebCanvas::CreatePicture(DiagramWidth, DiagramHeight);
        if (!canvas) return 0;
        follower_.Draw(*canvas);
        return canvas->Release();
    }

    const std::string& Svg() {
        follower_.Refresh();
        text_ = follower_.Svg();
        return text_;
    }

    const std::string& Words() {
        text_ = follower_.Spoken();
        return text_;
    }

    void CopyPicture() {
        if (const int handle = Picture()) {
            // The calculator's own view of the clipboard: no text now.
            services_.SetClipboardSnapshot(std::nullopt);
            zw_diagram_to_clipboard(handle);
        }
    }

    void CopySvg() { services_.SetClipboardText(Svg()); }

private:
    Zelto& zelto_;
    WebServices& services_;
    DiagramFollower follower_;
    bool open_ = false;
    std::string text_;
};

std::unique_ptr<PageDiagram> diagram;

}  // namespace

void StartPageDiagram(Zelto& zelto, WebServices& services) {
    diagram = std::make_unique<PageDiagram>(zelto, services);
    zw_diagram_attach();
}

void FollowPageDiagram() {
    if (diagram) diagram->Follow();
}

bool RunPageDiagramCommand(MenuCommand id) {
    if (!diagram) return false;
    switch (id) {
        case MenuCommand::Diagram: zw_diagram_open(); return true;
        case MenuCommand::CopyDiagramPicture: diagram->CopyPicture(); return true;
        case MenuCommand::CopyDiagramSvg: diagram->CopySvg(); return true;
        default: return false;
    }
}

}  // namespace zelto

using zelto::diagram;

extern "C" {

// The panel opened (1) or closed (0): only an open panel follows the calculator.
EMSCRIPTEN_KEEPALIVE void zelto_diagram_show(int open) {
    if (diagram) diagram->SetOpen(open != 0);
}

EMSCRIPTEN_KEEPALIVE const char* zelto_diagram_svg() { return diagram ? diagram->Svg().c_str() : ""; }

// What a screen reader hears of the drawing.
EMSCRIPTEN_KEEPALIVE const char* zelto_diagram_words() { return diagram ? diagram->Words().c_str() : ""; }

// 0 the vectors, 1 the capital chart.
EMSCRIPTEN_KEEPALIVE int zelto_diagram_tab() {
    return diagram && diagram->Follower().tab == zelto::DiagramTab::Capital ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zelto_diagram_set_tab(int tab) {
    if (diagram) diagram->Follower().tab = tab == 1 ? zelto::DiagramTab::Capital : zelto::DiagramTab::Vectors;
}

// A turn of the three-dimensional view, in degrees; Home puts it back.
EMSCRIPTEN_KEEPALIVE void zelto_diagram_turn(double byAzimuth, double byElevation) {
    if (diagram) diagram->Follower().view.Turn(byAzimuth, byElevation);
}

EMSCRIPTEN_KEEPALIVE void zelto_diagram_home() {
    if (diagram) diagram->Follower().Home();
}

// The drawing as a canvas of the page's, for a download.
EMSCRIPTEN_KEEPALIVE int zelto_diagram_picture() { return diagram ? diagram->Picture() : 0; }

}  // extern "C"
