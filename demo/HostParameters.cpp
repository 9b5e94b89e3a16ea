#include "HostParameters.h"

#include "common/Dienste.h"
#include "common/Parameternamen.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo::demo {

namespace {

// A parameter the table does not hold is Empty, as a host leaves an unset one.
Variant Lookup(const HostParameters::Table& table, const std::string& name) {
    const auto it = table.find(name);
    return it == table.end() ? Variant() : it->second;
}

class LiveParameters : public ParameterDienst {
  public:
    explicit LiveParameters(std::shared_ptr<const HostParameters::Table> table)
        : table_(std::move(table)) {}

    Variant HoleParameter(const std::string& name) override { return Lookup(*table_, name); }

  private:
    std::shared_ptr<const HostParameters::Table> table_;
};

}  // namespace

HostParameters::HostParameters(Table table) : table_(std::make_shared<Table>(std::move(table))) {}

void HostParameters::Register() {
    RegistriereParameterDienst([table = std::shared_ptr<const Table>(table_)] {
        return std::make_shared<LiveParameters>(table);
    });
}

void HostParameters::Set(const std::string& name, Variant value) {
    table_->insert_or_assign(name, std::move(value));
}

Variant HostParameters::Get(const std::string& name) const {
    return Lookup(*table_, name);
}

bool HostParameters::Locked() const {
    try {
        return EqualsTrue(Get(parameter::kSperreFreigegeben), ".") &&
               ToBool(Get(parameter::kKeineEingabe), ".");
    } catch (const Failure&) {
        // A value that reads as no Boolean shows the switch off; the keypad reports it on opening.
        return false;
    }
}

void HostParameters::SetLocked(bool locked) {
    Set(parameter::kSperreFreigegeben, Variant::Boolean(locked));
    Set(parameter::kKeineEingabe, Variant::Boolean(locked));
}

}  // namespace kelvo::demo
