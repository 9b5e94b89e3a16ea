#include "dienste/HostDienste.h"

#include <memory>

namespace kelvo {

void RegistriereDienste(DienstEinstellungen einstellungen) {
    RegistrierePfadDienst([bilder = einstellungen.bilder]() -> std::shared_ptr<PfadDienst> {
        return std::make_shared<VerzeichnisPfadDienst>(bilder);
    });
    RegistriereParameterDienst(
        [parameter = einstellungen.parameter]() -> std::shared_ptr<ParameterDienst> {
            return std::make_shared<TabellenParameterDienst>(parameter);
        });
    RegistriereFehlerDienst([protokoll = einstellungen.protokoll]() -> std::shared_ptr<Dispatch> {
        return std::make_shared<ProtokollFehlerDienst>(protokoll);
    });
}

}  // namespace kelvo
