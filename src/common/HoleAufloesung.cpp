#include <array>

#include "common/Aufloesung.h"
#include "common/DienstErzeugung.h"
#include "common/MGlobal.h"
#include "common/Vorgang.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"

namespace kelvo {

namespace {

// The screen widths the keypad is drawn for, with their screen heights.
constexpr std::array<std::array<int16_t, 2>, 3> kBreiten = {
    {{800, 600}, {1024, 768}, {1280, 1024}}};

int16_t HoeheZu(int16_t breite) {
    for (const auto& [b, h] : kBreiten) {
        if (b == breite) {
            return h;
        }
    }
    return 0;
}

}  // namespace

void HoleAufloesung(int16_t DesignBreite, Backend& plattform) {
    Vorgang v("HoleAufloesung");
    auto& m = MGlobal();
    int16_t designHoehe = 0;
    v([&] { designHoehe = HoeheZu(DesignBreite); });
    v([&] {
        m.Aufloesung = ToI2(Parameter().HoleParameter("parameter<.aufloesung>"),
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
            for (const auto& [b, h] : kBreiten) {
                if (b <= breite) {
                    m.Aufloesung = b;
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
    v([&] {
        m.Arabisch = ToBoolean16(ToBool(Parameter().HoleParameter("Ch-1.param_client<.arabisch>"),
                                        plattform.Locale().DecimalSeparator()));
    });
}

}  // namespace kelvo
