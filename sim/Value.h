#pragma once

#include <string>
#include <string_view>

#include "platform/Failure.h"
#include "platform/Variant.h"

namespace kelvo::sim {

// A value as a script hands it to the keypad: a variant, or FAIL, whose reading fails.
struct ScriptValue {
    Variant value;
    bool fails = false;
};

// The failure of reading a FAIL value.
Failure ReadFailure();

// The value as an argument handed to the keypad: FAIL becomes an object whose reading (the
// keypad's conversion of it) fails with ReadFailure.
Variant ArgumentValue(const ScriptValue& value);

// A VALUE token: "I2:5", "R8:-1.5e3", "BSTR:text", "EMPTY", "FAIL", ... Fails with a ScriptError
// on a bad value.
ScriptValue ParseValue(std::string_view token);

// The typed form again, as the field's dump prints it ("I4:12700", "FAIL").
std::string FormatValue(const ScriptValue& value);
std::string FormatVariant(const Variant& value);

// A double rounded to single precision, an infinity beyond its range, as a host's own conversion
// would make it.
float ToSingleOrInfinity(double x);

}  // namespace kelvo::sim
