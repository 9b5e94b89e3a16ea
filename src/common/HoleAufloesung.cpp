#include "common/Aufloesung.h"
#include "common/Breiten.h"
#include "common/DienstErzeugung.h"
#include "common/MGlobal.h"
#include "common/Parameternamen.h"
#include "common/Vorgang.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"

namespace kelvo {

using breiten::HoeheZu;

void HoleAufloesung(int16_t DesignBreite, Backend& plattform, int16_t Vorgabe) {
    Vorgang v("HoleAufloesung");
    auto& m = MGlobal();
    int16_t designHoehe = 0;
    v([&] { designHoehe = HoeheZu(DesignBreite); });
    v([&] {
        m.Aufloesung = Vorgabe != 0 ? Vorgabe
                                    : ToI2(Parameter().HoleParameter(parameter::kAufloesung),
                                           plattform.Locale().DecimalSeparator());
    });
    v([&] {
        if (m.Aufloesung > DesignBreite || m.Aufloesung < 800) {
            m.Aufloesung = DesignBreite;
        }
    });
    // A width between the supported ones has no screen height of its own and would collapse the
    // keypad; it is laid out for the nearest supported width below it.
    v([&] {
        if (HoeheZu(m.Aufloesung) == 0) {
            const int16_t breite = m.Aufloesung;
            for (const auto& b : breiten::kBildschirme) {
                if (b.breite <= breite) {
                    m.Aufloesung = static_cast<int16_t>(b.breite);
                }
            }
        }
    });
    v([&] { m.AufloesungText = std::to_string(m.Aufloesung); });
    v([&] { m.TwipX = plattform.Screen().TwipsPerPixelX(); });
    v([&] { m.TwipY = plattform.Screen().TwipsPerPixelY(); });
    v([&] { m.FaktorX = ToSingle(Divide(m.Aufloesung, DesignBreite)); });
    v([&] {
        const int16_t hoehe = HoeheZu(m.Aufloesung);
        if (hoehe != 0) {
            m.FaktorY = ToSingle(Divide(hoehe, designHoehe));
        }
    });
    // A width given in place of the host's is a preview's, which shows the keypad left to right.
    v([&] {
        m.Arabisch = Vorgabe != 0
                         ? kFalse
                         : ToBoolean16(ToBool(Parameter().HoleParameter(parameter::kArabisch),
                                              plattform.Locale().DecimalSeparator()));
    });
}

}  // namespace kelvo
