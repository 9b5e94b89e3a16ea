#include "support/Prueffeld.h"

namespace kelvo::test {

void Prueffeld::SetUp() {
    Neu();
    MGlobalZuruecksetzen();
    plattform.SetDecimalSeparator(",");
}

void Prueffeld::TearDown() {
    maske.reset();
    MGlobalZuruecksetzen();
}

void Prueffeld::Erzeuge() {
    fenster = plattform.CreateBackend();
    maske = Eingabemaske::Create(fenster);
}

void Prueffeld::Oeffne(Variant value, Variant decPoint, Variant min, Variant max,
                       const std::string& typ) {
    Oeffne(std::make_shared<WertFeld>(typ), std::move(value), std::move(decPoint), std::move(min),
           std::move(max));
}

void Prueffeld::Oeffne(std::shared_ptr<WertFeld> eigenes, Variant value, Variant decPoint,
                       Variant min, Variant max) {
    if (!maske) {
        Erzeuge();
    }
    feld = std::move(eigenes);
    feld->Put("Value", value);
    feld->Put("DecPoint", decPoint);
    feld->Put("LimitMin", min);
    feld->Put("LimitMax", max);
    maske->SetVariable(feld);
    maske->SetStartNachVorgang(true);
    fenster->Show();
}

headless::HeadlessButton& Prueffeld::Knopf(const std::string& name) {
    auto* knopf = fenster->ButtonNamed(name);
    if (!knopf) {
        throw std::runtime_error("no button " + name);
    }
    return *knopf;
}

headless::HeadlessLabel& Prueffeld::Etikett(const std::string& name) {
    auto* label = fenster->LabelNamed(name);
    if (!label) {
        throw std::runtime_error("no label " + name);
    }
    return *label;
}

bool Prueffeld::Druecke(const std::string& taste) {
    static const std::map<std::string, std::string> namen = {
        {"punkt", "TastePunkt"}, {"del", "TasteDel"}, {"plmi", "TastePlMi"}, {"plus1", "Plus1"},
        {"minus1", "Minus1"},    {"ok", "TasteOk"},   {"esc", "ESC"}};
    const auto it = namen.find(taste);
    // The host may end the keypad within the press; the key lives until the press is over.
    const auto knopf = Knopf(it != namen.end() ? it->second : "Taste" + taste).shared_from_this();
    const bool erreicht = knopf->Down();
    knopf->Up();
    if (taste == "ok") {
        knopf->Click();
    }
    return erreicht;
}

void Prueffeld::Tippe(const std::string& tasten) {
    for (char c : tasten) {
        if (c == ',' || c == '.') {
            Druecke("punkt");
        } else if (c == '<') {
            Druecke("del");
        } else if (c == '-') {
            Druecke("plmi");
        } else {
            Druecke(std::string(1, c));
        }
    }
}

}  // namespace kelvo::test
