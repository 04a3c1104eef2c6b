/*
 * Carries the calculator's window-system calls over to the page's script. Texts leave as a pointer
 * and a byte count through small EM_JS stubs, which decode them and call Module.zeltoPage, so that
 * object must be in place before the first call. Nothing waits for an answer from the browser:
 * clipboard text and input answers are read from clipboard_ and answer_, which the page's side
 * fills beforehand through the setters in the header.
 */
#include "web/web_services.hpp"

#include <emscripten.h>

#include <utility>

#include "commands/zelto.hpp"

namespace zelto {

namespace {

// claim: the words said only once the picture before the box was copied.
EM_JS(void, zw_message_box,
      (const char* caption, int captionLength, const char* text, int textLength, const char* claim,
       int claimLength),
      {
          const page = Module.zeltoPage;
          page.messageBox(page.bytesToString(caption, captionLength), page.bytesToString(text, textLength),
                          page.bytesToString(claim, claimLength));
      });
EM_JS(void, zw_set_control_text, (int id, const char* text, int length),
      { Module.zeltoPage.setControlText(id, Module.zeltoPage.bytesToString(text, length)); });
EM_JS(void, zw_set_caption, (const char* text, int length),
      { Module.zeltoPage.setCaption(Module.zeltoPage.bytesToString(text, length)); });
EM_JS(void, zw_set_clipboard_text, (const char* text, int length),
      { Module.zeltoPage.setClipboardText(Module.zeltoPage.bytesToString(text, length)); });
EM_JS(void, zw_set_clipboard_picture, (int handle), { Module.zeltoPage.setClipboardPicture(handle); });
// The page name is a null-terminated string, so it goes without a length, unlike the texts above.
EM_JS(void, zw_show_help, (const char* page), { Module.zeltoPage.showHelp(UTF8ToString(page)); });
EM_JS(int, zw_offer_picture, (), { return Module.zeltoPage.offerPicture() ? 1 : 0; });
EM_JS(void, zw_beep, (), { Module.zeltoPage.beep(); });

int Length(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

WebServices::WebServices() : window_(WebCanvas::WindowHandle, PageClientWidth, PageClientHeight, false) {}

// A box without a claim: all of it is said, whatever a picture copy answers.
void WebServices::MessageBox(BoxOwner, const Text& text, const Text& caption) {
    CopiedPictureBox(text, Text(), caption);
}

// The three converted strings are locals because the script reads their bytes straight from memory
// during the call; they must live until it returns. The caption comes last here but first in the
// stub.
void WebServices::CopiedPictureBox(const Text& told, const Text& copied, const Text& caption) {
    const std::string shown = PageText(told);
    const std::string claim = PageText(copied);
    const std::string title = PageText(caption);
    zw_message_box(title.data(), Length(title), shown.data(), Length(shown), claim.data(), Length(claim));
}

void WebServices::SetControlText(int id, const std::string& text) {
    zw_set_control_text(id, text.data(), Length(text));
}

void WebServices::SetCaption(const std::string& caption) { zw_set_caption(caption.data(), Length(caption)); }

void WebServices::SetClipboardText(const std::string& text) {
    // Kept as well as sent, so that ClipboardText() gives the new text at once, without a fresh
    // snapshot from the page.
    clipboard_ = text;
    zw_set_clipboard_text(text.data(), Length(text));
}

std::unique_ptr<Canvas> WebServices::CreatePicture(int width, int height) {
    return WebCanvas::CreatePicture(width, height);
}

void WebServices::SetClipboardPicture(std::unique_ptr<Canvas> picture) {
    auto* canvas = dynamic_cast<WebCanvas*>(picture.get());
    // A null picture or a canvas of another class has no handle for the page, and leaves the
    // clipboard's text as it was.
    if (!canvas) return;
    // A picture replaces the text, so ClipboardText() must give nothing from now on.
    clipboard_.reset();
    zw_set_clipboard_picture(canvas->Release());
}

// The help pages are served beside the page, under help/.
void WebServices::ShowHelpIndex() { zw_show_help(HelpIndexPage); }

void WebServices::ShowHelpContext(int context) { zw_show_help(HelpPageOf(context)); }

bool WebServices::StartPaintProgram() { return zw_offer_picture() != 0; }

void WebServices::Beep() { zw_beep(); }

// The caption, prompt and initial text go unused, since no dialog is opened at this point; the
// answer must have been set before the command runs.
std::optional<std::string> WebServices::AskText(const std::string&, const std::string&, const std::string&,
                                                int maxLength) {
    return answer_.Take(maxLength);
}

}  // namespace zelto
