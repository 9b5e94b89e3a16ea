#include <emscripten/bind.h>

#include "Tastenfeld.h"
#include "WebDienste.h"

// The module's face to the element's script (kelvo-eingabemaske.js).

EMSCRIPTEN_BINDINGS(kelvo_eingabemaske) {
    using kelvo::web::Tastenfeld;
    emscripten::function("registriereDienste", &kelvo::web::RegistriereDienste);
    emscripten::class_<Tastenfeld>("Tastenfeld")
        .constructor<emscripten::val, std::string>()
        .constructor<emscripten::val, std::string, int>()
        .function("paint", &Tastenfeld::Paint)
        .function("pointerDown", &Tastenfeld::PointerDown)
        .function("pointerMove", &Tastenfeld::PointerMove)
        .function("pointerUp", &Tastenfeld::PointerUp)
        .function("pointerCancel", &Tastenfeld::PointerCancel)
        .function("keyDown", &Tastenfeld::KeyDown)
        .function("keyUp", &Tastenfeld::KeyUp)
        .function("takesKey", &Tastenfeld::TakesKey)
        .function("shown", &Tastenfeld::Shown)
        .function("hidden", &Tastenfeld::Hidden)
        .function("setFeld", &Tastenfeld::SetFeld)
        .function("setStart", &Tastenfeld::SetStart)
        .function("start", &Tastenfeld::Start)
        .function("aufloesung", &Tastenfeld::Aufloesung)
        .function("width", &Tastenfeld::Width)
        .function("height", &Tastenfeld::Height)
        .function("items", &Tastenfeld::Items)
        .function("press", &Tastenfeld::Press);
}
