#pragma once

#include "platform/Services.h"

namespace kelvo::qt {

// The user's decimal separator, from the locale Qt reads (LC_ALL, LC_NUMERIC, then LANG).
class QtLocale : public NumberLocale {
  public:
    std::string DecimalSeparator() const override;
};

}  // namespace kelvo::qt
