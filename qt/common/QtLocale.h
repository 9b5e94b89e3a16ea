#pragma once

#include <string>

#include "platform/Export.h"
#include "platform/Services.h"

namespace kelvo::qt {

// The user's decimal separator, from the locale Qt reads (LC_ALL, LC_NUMERIC, then LANG). It is
// read once and again only when told that the locale changed: the keypad asks for it on every
// key. Hosts in the tree ask it too, to show their fields in the same notation as the keypad.
class KELVO_EXPORT QtLocale : public NumberLocale {
  public:
    QtLocale() { Reload(); }
    std::string DecimalSeparator() const override { return separator_; }
    void Reload();

  private:
    std::string separator_;
};

}  // namespace kelvo::qt
