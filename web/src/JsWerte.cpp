#include "JsWerte.h"

#include <cmath>

#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo::web {

using emscripten::val;

Variant AusJs(const val& wert, const std::string& member) {
    if (wert.isUndefined()) {
        return {};
    }
    if (wert.isNull()) {
        return Variant::Null();
    }
    if (wert.isTrue() || wert.isFalse()) {
        return Variant::Boolean(wert.isTrue());
    }
    if (wert.isNumber()) {
        const double x = wert.as<double>();
        if (member == "DecPoint" && std::trunc(x) == x && std::fabs(x) <= 32767) {
            return Variant(static_cast<int16_t>(x));
        }
        return Variant(x);
    }
    if (wert.isString()) {
        return Variant(wert.as<std::string>());
    }
    throw Failure(failure::kTypeMismatch);
}

val NachJs(const Variant& wert) {
    switch (wert.Type()) {
        case VarType::Empty:
            return val::undefined();
        case VarType::Null:
            return val::null();
        case VarType::Boolean:
            return val(wert.AsBoolean() != 0);
        case VarType::String:
            return val(wert.AsString());
        default:
            return val(ToDouble(wert, "."));
    }
}

std::string JsFeld::TypeName() const {
    const val name = objekt_["typName"];
    return name.isString() ? name.as<std::string>() : "KTRVAROUT";
}

Variant JsFeld::Get(const std::string& member) {
    if (!val::global("Reflect").call<bool>("has", objekt_, val(member))) {
        return Dispatch::Get(member);
    }
    return AusJs(objekt_[member], member);
}

void JsFeld::Put(const std::string& member, const Variant& value) {
    objekt_.set(member, NachJs(value));
}

}  // namespace kelvo::web
