#include "common/Aufloesung.h"
#include "common/LadeBild.h"
#include "common/Layout.h"
#include "common/MGlobal.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Arithmetic.h"
#include "platform/Failure.h"

namespace kelvo {

void Eingabemaske::UserControl_Initialize() {
    Vorgang v("UserControl_Initialize");
    auto& m = MGlobal();
    v([&] { HoleAufloesung(kDesignBreite, *backend_, optionen_.entwurfsbreite); });
    v([&] { aufloesung_ = m.Aufloesung; });
    auto pos = [&](Control& kind, bool schrift) {
        v([&] {
            PosObjekt(kind, ToBoolean16(schrift), kMinSchrift, kDesignBreite, kDesignTwip,
                      kDesignTwip);
        });
    };
    pos(*Warnung, true);
    pos(*Ausgabe, true);
    pos(*Plus1, true);
    pos(*Minus1, true);
    pos(*TastePlMi, true);
    for (const auto& taste : Taste) {
        pos(*taste, true);
    }
    pos(*TasteDel, true);
    pos(*TastePunkt, true);
    pos(*TasteOk, true);
    pos(*ESC, true);
    v([&] { ESC->SetPicture(LadeBild("Standard\\ESC_" + m.AufloesungText + ".gif", *backend_)); });
    v([&] {
        TasteOk->SetPicture(LadeBild("Standard\\OK_" + m.AufloesungText + ".gif", *backend_));
    });
    v([&] { UserControl->SetWidth(ToSingle(Multiply(kBreite, m.FaktorX))); });
    v([&] { UserControl->SetHeight(TasteOk->Top() + TasteOk->Height() + Ausgabe->Top()); });
    pos(*Eingabe, false);
    v([&] {
        Eingabe->SetPicture(LadeBild("Standard\\warn_25_" + m.AufloesungText + ".bmp", *backend_));
    });
    v([&] { Eingabe->SetLeft((UserControl->Width() - Eingabe->Width()) / 2); });
}

void Eingabemaske::UserControl_Show() {
    Vorgang v("UserControl_Show");
    if (z.Start != kFalse) {
        v([&] { z.Angezeigt = kTrue; });
        if (z.Gesperrt == kFalse) {
            v([&] { TasteOk->SetEnabled(true); });
            v([&] { TasteOk->SetFocus(); });
        }
    }
}

void Eingabemaske::UserControl_Hide() {
    Vorgang v("UserControl_Hide");
    if (z.Start != kFalse) {
        v([&] { z.Angezeigt = kFalse; });
    }
}

void Eingabemaske::UserControl_Click() {
    Vorgang v("UserControl_Click");
    if (z.Start != kFalse && z.Gesperrt == kFalse) {
        v([&] { TasteOk->SetFocus(); });
    }
}

void Eingabemaske::UserControl_Terminate() {
    Vorgang v("UserControl_Terminate");
    auto& m = MGlobal();
    v([&] { Zaehlintervall->SetEnabled(false); });
    if (m.FehlerZaehler > 0) {
        v([&] {
            if (!m.FehlerObjekt) {
                throw Failure(failure::kObjectNotSet);
            }
            m.FehlerObjekt->Call("CloseMe", {});
        });
        v([&] { m.FehlerObjekt.reset(); });
        v([&] { m.FehlerZaehler = 0; });
    }
}

}  // namespace kelvo
