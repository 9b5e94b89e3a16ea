#pragma once

#include "platform/Export.h"
#include "platform/Services.h"

namespace kelvo::qt {

// The user's decimal separator, from the locale Qt reads (LC_ALL, LC_NUMERIC, then LANG). Hosts
// in the tree ask it too, to show their fields in the same notation as the keypad.
class KELVO_EXPORT QtLocale : public NumberLocale {
  public:
    std::string DecimalSeparator() const override;
};

}  // namespace kelvo::qt
