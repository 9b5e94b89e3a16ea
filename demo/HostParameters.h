#pragma once

#include <memory>
#include <string>

#include "dienste/TabellenParameterDienst.h"

namespace kelvo::demo {

// The host parameters of the demo. The keypad creates its parameter service once and keeps it,
// while the demo's lock switch changes parameters as it runs: the service reads this table live.
class HostParameters {
  public:
    using Table = TabellenParameterDienst::Tabelle;

    explicit HostParameters(Table table);

    // Registers the service that reads this table; the table must outlive every keypad.
    void Register();

    void Set(const std::string& name, Variant value);
    Variant Get(const std::string& name) const;

    // Entry is locked when "parameter<.fph_vor>" is True and "Ch1.T_zyk_linie<.mw_keineeing>"
    // reads as True, as the keypad decides it when it opens.
    bool Locked() const;
    void SetLocked(bool locked);

  private:
    std::shared_ptr<Table> table_;
};

}  // namespace kelvo::demo
