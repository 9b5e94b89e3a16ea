#include "HostServices.h"

#include "Numbers.h"

namespace kelvo::sim {

void RegisterHostServices(EinstellbareDienste& host, Transcript& transcript) {
    host.quelle = "sim";
    host.beiBericht = [&host, &transcript] {
        const Bericht& b = host.berichte.back();
        transcript.Line("report " + FormatNumber(b.nummer) + " " + Quoted(b.beschreibung) + " " +
                        Quoted(b.quelle) + " " + Quoted(b.text) + " first=" + BoolText(b.erster));
        // The transcript is the record; the sim keeps none of its own.
        host.berichte.clear();
    };
    host.beiCloseMe = [&transcript] { transcript.Line("closeme"); };
    RegistriereEinstellbareDienste(host);
}

}  // namespace kelvo::sim
