#pragma once

#include <string>

#include "platform/Export.h"
#include "platform/Services.h"

namespace kelvo {

// The decimal separator of the user's locale, as the keypad types it, from the locale Qt reads
// (LC_ALL, LC_NUMERIC, then LANG).
KELVO_EXPORT std::string QtDecimalSeparator();

}  // namespace kelvo

namespace kelvo::qt {

// The keypad's locale service on Qt. The separator is read once and again only when told that
// the locale changed: the keypad asks for it on every key. Hosts show their fields in the same
// notation with QtDecimalSeparator.
class KELVO_EXPORT QtLocale : public NumberLocale {
  public:
    QtLocale() { Reload(); }
    std::string DecimalSeparator() const override { return separator_; }
    void Reload() { separator_ = QtDecimalSeparator(); }

  private:
    std::string separator_;
};

}  // namespace kelvo::qt
