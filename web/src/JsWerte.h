#pragma once

#include <emscripten/val.h>

#include "platform/Dispatch.h"
#include "platform/Variant.h"

// Values between the page's JavaScript and the keypad.
namespace kelvo::web {

// A JavaScript value as the keypad reads it: a number is a double (a whole number under the
// member name "DecPoint" a 16-bit integer), a text a text, true and false Booleans, null Null,
// undefined Empty.
Variant AusJs(const emscripten::val& wert, const std::string& member);
// A value of the keypad as the page sees it: numbers of every type as numbers.
emscripten::val NachJs(const Variant& wert);

// The page's field object (WertFeld of the package, or any object with its members) bound to
// the keypad; members are read and written by name, as automation does.
class JsFeld : public Dispatch {
  public:
    explicit JsFeld(emscripten::val objekt) : objekt_(std::move(objekt)) {}
    std::string TypeName() const override;
    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;
    const emscripten::val& Objekt() const { return objekt_; }

  private:
    emscripten::val objekt_;
};

}  // namespace kelvo::web
