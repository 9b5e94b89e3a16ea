#include <functional>

#include "Treiber.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

// Each write is made twice: the first changes what the child shows, the second nothing.
TEST_P(Konformitaet, EinSchreibenDasNichtsAendertBleibtOhneFolgen) {
    Erzeuge();
    auto& ausgabe = Pruefzugang::Etikett(*maske, "Ausgabe");
    auto& warnung = Pruefzugang::Etikett(*maske, "Warnung");
    const PictureHandle bild = maske->Platform().Pictures().Load(KELVO_TEST_PICTURE);
    struct Fall {
        const char* was;
        std::function<void()> schreibe;
    };
    const Fall faelle[] = {
        {"caption of a key", [&] { Knopf("Taste1").SetCaption("X"); }},
        {"enabled of a key", [&] { Knopf("Taste2").SetEnabled(false); }},
        {"visible of a key", [&] { Knopf("Taste3").SetVisible(false); }},
        {"left of a key", [&, l = Kind("Taste4").Left() + 15] { Knopf("Taste4").SetLeft(l); }},
        {"top of a key", [&, t = Kind("Taste6").Top() + 15] { Knopf("Taste6").SetTop(t); }},
        {"width of a key", [&, w = Kind("Taste7").Width() - 15] { Knopf("Taste7").SetWidth(w); }},
        {"height of a key",
         [&, h = Kind("Taste8").Height() - 15] { Knopf("Taste8").SetHeight(h); }},
        {"font size of a key", [&] { Knopf("Taste9").SetFontSize(20); }},
        {"picture of a key", [&] { Knopf("TasteDel").SetPicture(bild); }},
        {"caption of a label", [&] { ausgabe.SetCaption("42"); }},
        {"text colour of a label", [&] { ausgabe.SetForeColor(255); }},
        {"back colour of a label", [&] { warnung.SetBackColor(65535); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        treiber->Abwarten();
        const uint64_t vorher = treiber->Aenderungen();
        f.schreibe();
        treiber->Abwarten();
        const uint64_t geaendert = treiber->Aenderungen();
        EXPECT_GT(geaendert, vorher) << "the first write changes what the child shows";

        f.schreibe();
        treiber->Abwarten();
        EXPECT_EQ(treiber->Aenderungen(), geaendert);
    }
}

}  // namespace
}  // namespace kelvo::test
