#include <emscripten/bind.h>

#include "Tastenfeld.h"
#include "WebDienste.h"
#include "common/MGlobal.h"

// The module's face to the element's script (kelvo-eingabemaske.js).
namespace kelvo::web {
namespace {

int Aufloesung() {
    return MGlobal().Aufloesung;
}

}  // namespace
}  // namespace kelvo::web

EMSCRIPTEN_BINDINGS(kelvo_eingabemaske) {
    using kelvo::web::Tastenfeld;
    emscripten::function("registriereDienste", &kelvo::web::RegistriereDienste);
    emscripten::function("aufloesung", &kelvo::web::Aufloesung);
    emscripten::class_<Tastenfeld>("Tastenfeld")
        .constructor<emscripten::val, std::string>()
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
        .function("width", &Tastenfeld::Width)
        .function("height", &Tastenfeld::Height)
        .function("items", &Tastenfeld::Items)
        .function("press", &Tastenfeld::Press);
}
