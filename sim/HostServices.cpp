#include "HostServices.h"

#include "Numbers.h"

namespace kelvo::sim {

void RegisterHostServices(test::Pruefdienste& host, Transcript& transcript) {
    host.quelle = "sim";
    host.beiBericht = [&host, &transcript] {
        const test::Bericht& b = host.berichte.back();
        transcript.Line("report " + FormatNumber(b.nummer) + " " + Quoted(b.beschreibung) + " " +
                        Quoted(b.quelle) + " " + Quoted(b.text) + " first=" + BoolText(b.erster));
        // The transcript is the record; the sim keeps none of its own.
        host.berichte.clear();
    };
    host.beiCloseMe = [&transcript] { transcript.Line("closeme"); };
    test::Registriere(host);
}

}  // namespace kelvo::sim
