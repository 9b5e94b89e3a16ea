#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Conversions.h"

namespace kelvo {

void Eingabemaske::UmStr(const int16_t& Formatieren) {
    Vorgang v("UmStr");
    if (Formatieren != kFalse) {
        v([&] { z.Anzeigetext = FormatPattern(z.Wert, z.Zahlenformat, Dezimaltrenner()); });
    }
    v([&] { UmVal(); });
}

}  // namespace kelvo
