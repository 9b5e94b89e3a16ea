#include "common/Layout.h"
#include "control/Eingabemaske.h"
#include "control/Eintritt.h"

namespace kelvo {

void Eingabemaske::ErzeugeKinder() {
    UserControl = backend_->CreateSurface(OberflaechenEntwurf());
    for (const ChildDesign& d : Entwurf()) {
        switch (d.kind) {
            case ChildKind::PictureBox:
                Eingabe = backend_->CreatePictureBox(d);
                break;
            case ChildKind::Timer:
                Zaehlintervall = backend_->CreateTimer(d);
                break;
            case ChildKind::Label:
                (d.name == "Warnung" ? Warnung : Ausgabe) = backend_->CreateLabel(d);
                break;
            case ChildKind::Button: {
                auto knopf = backend_->CreateButton(d);
                if (d.name == "Taste") {
                    Taste.at(static_cast<size_t>(d.index)) = knopf;
                } else if (d.name == "Plus1") {
                    Plus1 = knopf;
                } else if (d.name == "Minus1") {
                    Minus1 = knopf;
                } else if (d.name == "ESC") {
                    ESC = knopf;
                } else if (d.name == "TasteOk") {
                    TasteOk = knopf;
                } else if (d.name == "TasteDel") {
                    TasteDel = knopf;
                } else if (d.name == "TastePunkt") {
                    TastePunkt = knopf;
                } else {
                    TastePlMi = knopf;
                }
                break;
            }
        }
    }
}

// Every notification enters the keypad through an Eintritt, and none arrives once it is ending.
void Eingabemaske::Verdrahte() {
    // Every handler is an operation of this keypad, with the arguments the notification brings.
    auto ein = [this](auto handler, auto... gebunden) {
        return [this, handler, gebunden...](auto... argumente) {
            if (beendet_) {
                return;
            }
            Eintritt eintritt(*this);
            (this->*handler)(gebunden..., argumente...);
        };
    };

    Plus1->SetHandlers({.mouseDown = ein(&Eingabemaske::Plus1_MouseDown),
                        .mouseUp = ein(&Eingabemaske::Plus1_MouseUp)});
    Minus1->SetHandlers({.mouseDown = ein(&Eingabemaske::Minus1_MouseDown),
                         .mouseUp = ein(&Eingabemaske::Minus1_MouseUp)});
    for (int16_t i = 0; i < 10; ++i) {
        Taste.at(static_cast<size_t>(i))
            ->SetHandlers({.mouseDown = ein(&Eingabemaske::Taste_MouseDown, i)});
    }
    TastePunkt->SetHandlers({.mouseDown = ein(&Eingabemaske::TastePunkt_MouseDown)});
    TasteDel->SetHandlers({.mouseDown = ein(&Eingabemaske::TasteDel_MouseDown)});
    TastePlMi->SetHandlers({.mouseDown = ein(&Eingabemaske::TastePlMi_MouseDown)});
    ESC->SetHandlers({.mouseDown = ein(&Eingabemaske::ESC_MouseDown)});
    TasteOk->SetHandlers({.click = ein(&Eingabemaske::TasteOk_Click),
                          .lostFocus = ein(&Eingabemaske::TasteOk_LostFocus),
                          .keyDown = ein(&Eingabemaske::TasteOk_KeyDown),
                          .keyUp = ein(&Eingabemaske::TasteOk_KeyUp)});
    Zaehlintervall->SetHandler(ein(&Eingabemaske::Zaehlintervall_Timer));
    UserControl->SetHandlers({.show = ein(&Eingabemaske::UserControl_Show),
                              .hide = ein(&Eingabemaske::UserControl_Hide),
                              .click = ein(&Eingabemaske::UserControl_Click),
                              .resize = ein(&Eingabemaske::UserControl_Resize)});
}

}  // namespace kelvo
