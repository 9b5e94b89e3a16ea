#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Prueffeld.h"
#include "support/Tasten.h"

// A host drops its last reference to the keypad from inside a notification: in the error report
// that the notification makes, or in an event. The notification runs to its end, the keypad then
// terminates, and its window, which the host still holds, answers nothing any more.
namespace kelvo::test {
namespace {

using headless::Access;

// A type name that cannot be read, so binding reports.
class OhneTypname : public WertFeld {
  public:
    std::string TypeName() const override { throw Failure(failure::kNoSuchMember, "host"); }
};

class ZerstoerenImEreignis : public Prueffeld {
  protected:
    void Stoere(headless::Faults& faults, const char* property, Access access) {
        faults.Fail(property, access, Failure(failure::kInvalidCall, "test"));
    }
    headless::Faults& Kind(const std::string& name) { return fenster->Child(name)->Injected(); }
    headless::Faults& Zeitgeber() { return fenster->TimerChild()->Injected(); }

    // Every input the window can take, none of which may reach the ended keypad.
    void AllesDruecken() {
        for (const std::string& name : AlleTasten()) {
            Knopf(name).Down();
            Knopf(name).Up();
            Knopf(name).Click();
        }
        fenster->KeyDown(13);
        fenster->KeyUp(38);
        fenster->MoveFocus(&Knopf("TasteOk"));
        fenster->MoveFocus(nullptr);
        fenster->Show();
        fenster->Hide();
        fenster->ClickSurface();
        fenster->Resize(100, 100);
        fenster->TimerChild()->Tick();
        plattform.Clock().Advance(5000);
    }
};

struct Fall {
    std::string name;
    std::function<void()> stoere;  // makes the notification report, or has the host act
    std::function<void()> ausloesen;
};

TEST_F(ZerstoerenImEreignis, DieBenachrichtigungEndetUndDasFensterAntwortetNichtMehr) {
    std::vector<Fall> faelle = {
        {"show", [this] { Stoere(Kind("TasteOk"), "Enabled", Access::Set); },
         [this] { fenster->Show(); }},
        {"click on the surface", [this] { Stoere(Kind("TasteOk"), "Focus", Access::Set); },
         [this] { fenster->ClickSurface(); }},
        {"resize", [this] { Stoere(fenster->SurfaceOf()->Injected(), "Width", Access::Set); },
         [this] { fenster->Resize(100, 100); }},
        {"separator key", [this] { Stoere(Kind("Warnung"), "Visible", Access::Set); },
         [this] { Knopf("TastePunkt").Down(); }},
        {"delete key", [this] { Stoere(Kind("Warnung"), "Visible", Access::Set); },
         [this] { Knopf("TasteDel").Down(); }},
        {"sign key", [this] { Stoere(Kind("Ausgabe"), "Caption", Access::Set); },
         [this] { Knopf("TastePlMi").Down(); }},
        {"+1 pressed", [this] { Stoere(Zeitgeber(), "Interval", Access::Set); },
         [this] { Knopf("Plus1").Down(); }},
        {"-1 released",
         [this] {
             Knopf("Minus1").Down();
             Stoere(Zeitgeber(), "Enabled", Access::Set);
         },
         [this] { Knopf("Minus1").Up(); }},
        {"ESC", [this] { Stoere(Zeitgeber(), "Enabled", Access::Set); },
         [this] { Knopf("ESC").Down(); }},
        {"OK", [this] { Stoere(Zeitgeber(), "Enabled", Access::Set); },
         [this] { Knopf("TasteOk").Click(); }},
        {"Enter", [this] { Stoere(Kind("TasteOk"), "Enabled", Access::Get); },
         [this] { fenster->KeyDown(13); }},
        {"arrow key released",
         [this] {
             fenster->KeyDown(38);
             Stoere(Kind("Plus1"), "Enabled", Access::Get);
         },
         [this] { fenster->KeyUp(38); }},
        {"OK loses the focus", [this] { Stoere(Kind("TasteOk"), "Focus", Access::Set); },
         [this] { fenster->MoveFocus(nullptr); }},
        {"a tick of the held +1",
         [this] {
             Knopf("Plus1").Down();
             Stoere(Zeitgeber(), "Interval", Access::Get);
         },
         [this] { plattform.Clock().Advance(1); }},
        {"a forced tick", [this] { Stoere(Zeitgeber(), "Interval", Access::Get); },
         [this] { fenster->TimerChild()->Tick(); }},
        {"the blink of a locked entry",
         [this] {
             Host().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
             Host().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(true);
             maske->SetStartNachVorgang(true);
             Stoere(Kind("Eingabe"), "Visible", Access::Get);
         },
         [this] { plattform.Clock().Advance(1000); }},
        {"Rahmen called by the host",
         [this] { Stoere(fenster->SurfaceOf()->Injected(), "FillBox", Access::Set); },
         [this] {
             Variant x1(int16_t{0});
             Variant y1(int16_t{0});
             Variant x2(int16_t{100});
             int16_t y2 = 100;
             maske->Rahmen(x1, y1, x2, y2);
         }},
        {"Start set by the host", [this] { Stoere(Kind("Plus1"), "Enabled", Access::Set); },
         [this] { maske->SetStartNachVorgang(true); }},
        {"Variable set by the host", [] {},
         [this] { maske->SetVariable(std::make_shared<OhneTypname>()); }},
        // The host drops the keypad in the report its termination makes.
        {"termination", [this] { Stoere(Zeitgeber(), "Enabled", Access::Set); },
         [this] { maske.reset(); }},
    };
    for (int i = 0; i <= 9; ++i) {
        const std::string taste = "Taste" + std::to_string(i);
        faelle.push_back({"digit key " + std::to_string(i),
                          [this] { Stoere(Kind("Warnung"), "Visible", Access::Set); },
                          [this, taste] { Knopf(taste).Down(); }});
    }
    // In the events the host needs no report; it ends the keypad there.
    for (const char* ereignis : {"EingabeAenderung", "EingabeFertig"}) {
        faelle.push_back({std::string("OK, and the host ends the keypad in ") + ereignis,
                          [this, ereignis] {
                              auto ende = [this] { maske.reset(); };
                              std::string(ereignis) == "EingabeFertig"
                                  ? maske->OnEingabeFertig(ende)
                                  : maske->OnEingabeAenderung(ende);
                          },
                          [this] { Knopf("TasteOk").Click(); }});
    }

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Neu();
        MGlobalZuruecksetzen();
        // Limits of both signs and a typed digit leave every entry key enabled.
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{-999}),
               Variant(int32_t{999}));
        Tippe("5");
        f.stoere();
        Host().beiBericht = [this] { maske.reset(); };
        const std::weak_ptr<Eingabemaske> beobachter = maske;

        f.ausloesen();

        EXPECT_TRUE(beobachter.expired());
        // Where a report was made, termination closed the service it created.
        EXPECT_EQ(Host().closeMe, Host().berichte.empty() ? 0 : 1);
        Host().beiBericht = nullptr;
        Host().berichte.clear();
        AllesDruecken();
        EXPECT_TRUE(Host().berichte.empty());
    }
}

}  // namespace
}  // namespace kelvo::test
