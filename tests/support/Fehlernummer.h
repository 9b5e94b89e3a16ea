#pragma once

#include <cstdint>

#include "platform/Failure.h"

namespace kelvo::test {

// The number of the Failure that `tat` throws, or 0 when it throws none.
template <class Tat>
int32_t Fehlernummer(Tat&& tat) {
    try {
        tat();
    } catch (const Failure& f) {
        return f.Number();
    }
    return 0;
}

}  // namespace kelvo::test
