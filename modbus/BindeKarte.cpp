#include "ModbusKarte.h"

namespace kelvo {

std::map<std::string, std::shared_ptr<ModbusFeld>> BindeKarte(std::vector<KartenFeld> karte,
                                                              const std::string& server,
                                                              uint16_t port) {
    std::map<std::string, int> namen;
    for (KartenFeld& feld : karte) {
        if (!namen.emplace(feld.name, feld.zeile).second) {
            throw Failure(modbusfehler::kUngueltig, "Two fields are named '" + feld.name + "'",
                          modbusfehler::kModbusSource);
        }
        feld.variable.server = server;
        feld.variable.port = port;
        Pruefe(feld.variable);
    }
    std::map<std::string, std::shared_ptr<ModbusFeld>> felder;
    for (KartenFeld& feld : karte) {
        felder.emplace(feld.name, ModbusFeld::Erzeuge(std::move(feld.variable)));
    }
    return felder;
}

}  // namespace kelvo
