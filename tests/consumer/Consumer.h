#pragma once

#include <control/WertFeld.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// What the consumer's programs share: a field to bind, and checks that say what went wrong and
// make the program fail.
namespace consumer {

// A setpoint of 185.0 held as a 32-bit integer with one decimal, between 0 and 250.
inline std::shared_ptr<kelvo::WertFeld> Setpoint() {
    auto field = std::make_shared<kelvo::WertFeld>();
    field->Put("Value", int32_t{1850});
    field->Put("DecPoint", int16_t{1});
    field->Put("LimitMin", "0");
    field->Put("LimitMax", "250");
    return field;
}

inline int& Failures() {
    static int failures = 0;
    return failures;
}

inline void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what.c_str());
        ++Failures();
    }
}

inline int ExitCode() {
    return Failures() == 0 ? 0 : 1;
}

}  // namespace consumer
