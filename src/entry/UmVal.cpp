#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Conversions.h"

namespace kelvo {

void Eingabemaske::UmVal() {
    Vorgang v("UmVal");
    const std::string& text = z.Anzeigetext;
    if (text.empty() || text == "-") {
        v([&] { z.Wert = 0; });
    } else if (text == "," || text == "-,") {
        v([&] { z.Wert = 0; });
    } else {
        v([&] { z.Wert = ParseNumber(text, Dezimaltrenner()); });
    }
}

}  // namespace kelvo
