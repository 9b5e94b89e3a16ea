#include <array>
#include <vector>

#include "Commands.h"
#include "Keys.h"
#include "Numbers.h"
#include "ScriptError.h"
#include "common/Layout.h"
#include "common/MGlobal.h"
#include "control/Kern.h"

namespace kelvo::sim {

namespace {

using headless::HeadlessBackend;

void Print(Session& s, const std::string& name, const std::string& value) {
    s.transcript.Line(name + "=" + value);
}

std::string Flag(int16_t b) {
    return BoolText(b != kFalse);
}

std::string Number(double x) {
    return FormatNumber(x);
}

void State(Session& s) {
    // The state is the keypad's own, which no host sees; the sim shows it to check the keypad.
    const Zustand& z = KelvoEingabemaske::Kern::Von(*s.Current().maske).State();
    Print(s, "state.Variable", z.Variable ? "set" : "none");
    Print(s, "state.Start", Flag(z.Start));
    Print(s, "state.ZaehlenPlus", Flag(z.ZaehlenPlus));
    Print(s, "state.ZaehlenMinus", Flag(z.ZaehlenMinus));
    Print(s, "state.Schrittfaktor", Number(z.Schrittfaktor));
    Print(s, "state.Anzeigetext", z.Anzeigetext);
    Print(s, "state.Zahlenformat", z.Zahlenformat);
    Print(s, "state.OkZaehler", std::to_string(z.OkZaehler));
    Print(s, "state.AlterWert", Number(z.AlterWert));
    Print(s, "state.Wert", Number(z.Wert));
    Print(s, "state.MaxStellen", std::to_string(z.MaxStellen));
    Print(s, "state.WertMax", Number(z.WertMax));
    Print(s, "state.WertMin", Number(z.WertMin));
    Print(s, "state.Angezeigt", Flag(z.Angezeigt));
    Print(s, "state.Gesperrt", Flag(z.Gesperrt));
    Print(s, "state.FarbeDisabled", Flag(z.FarbeDisabled));
}

void Display(Session& s) {
    const HeadlessBackend& b = *s.Current().backend;
    const auto& ausgabe = *b.LabelNamed("Ausgabe");
    const auto& warnung = *b.LabelNamed("Warnung");
    const auto& eingabe = *b.PictureBoxNamed("Eingabe");
    Print(s, "Ausgabe.Caption", ausgabe.StoredCaption());
    Print(s, "Ausgabe.ForeColor", std::to_string(ausgabe.StoredForeColor()));
    Print(s, "Ausgabe.BackColor", std::to_string(ausgabe.StoredBackColor()));
    Print(s, "Warnung.Caption", warnung.StoredCaption());
    Print(s, "Warnung.Visible", BoolText(warnung.StoredVisible()));
    Print(s, "Warnung.ForeColor", std::to_string(warnung.StoredForeColor()));
    Print(s, "Eingabe.Visible", BoolText(eingabe.StoredVisible()));
    Print(s, "Eingabe.Picture", headless::PicturePath(eingabe.StoredPicture()));
}

void Keys(Session& s) {
    const HeadlessBackend& b = *s.Current().backend;
    for (const char* name : kButtons) {
        Print(s, std::string(name) + ".Enabled", BoolText(b.ButtonNamed(name)->StoredEnabled()));
    }
    Print(s, "TastePunkt.Caption", b.ButtonNamed("TastePunkt")->StoredCaption());
    Print(s, "TasteOk.Picture", headless::PicturePath(b.ButtonNamed("TasteOk")->StoredPicture()));
    Print(s, "ESC.Picture", headless::PicturePath(b.ButtonNamed("ESC")->StoredPicture()));
    Print(s, "focus", b.Focus() ? b.Focus()->Name() : "none");
}

void TimerSection(Session& s) {
    const auto& timer = *s.Current().backend->TimerChild();
    Print(s, "Zaehlintervall.Enabled", BoolText(timer.StoredEnabled()));
    Print(s, "Zaehlintervall.Interval", std::to_string(timer.StoredInterval()));
}

void FieldSection(Session& s) {
    HostField& field = *s.Field();
    for (const char* member : {"Value", "BackColor", "BackColorDisabled", "ForeColor"}) {
        Print(s, std::string("field.") + member, FormatValue(field.Stored(member)));
    }
}

void Layout(Session& s) {
    const HeadlessBackend& b = *s.Current().backend;
    const auto& surface = *b.SurfaceOf();
    Print(s, "control", Number(surface.StoredWidth()) + " " + Number(surface.StoredHeight()));
    for (const ChildDesign& d : Entwurf()) {
        if (d.kind == ChildKind::Timer) {
            continue;
        }
        const std::string name = d.index >= 0 ? d.name + std::to_string(d.index) : d.name;
        const auto& child = *b.Child(name);
        Print(s, name,
              Number(child.StoredLeft()) + " " + Number(child.StoredTop()) + " " +
                  Number(child.StoredWidth()) + " " + Number(child.StoredHeight()) + " " +
                  (child.HasFont() ? Number(child.StoredFontSize()) : "-"));
    }
}

void Module(Session& s) {
    const ModulZustand& m = MGlobal();
    Print(s, "Aufloesung", std::to_string(m.Aufloesung));
    Print(s, "AufloesungText", m.AufloesungText);
    Print(s, "FaktorX", Number(m.FaktorX));
    Print(s, "FaktorY", Number(m.FaktorY));
    Print(s, "TwipX", Number(m.TwipX));
    Print(s, "TwipY", Number(m.TwipY));
    Print(s, "Arabisch", Flag(m.Arabisch));
    Print(s, "FehlerZaehler", std::to_string(m.FehlerZaehler));
}

void Draw(Session& s) {
    const auto& drawing = s.Current().backend->SurfaceOf()->Drawing();
    for (size_t i = 0; i < drawing.size(); ++i) {
        const headless::DrawCommand& c = drawing[i];
        Print(s, "draw." + std::to_string(i + 1),
              std::string(c.kind == headless::DrawCommand::Kind::Line ? "line" : "fill") + " " +
                  Number(c.x1) + " " + Number(c.y1) + " " + Number(c.x2) + " " + Number(c.y2) +
                  " " + std::to_string(c.colour));
    }
}

enum class Needs { Instance, Field, Nothing };

struct Section {
    std::string_view name;
    Needs needs;
    void (*print)(Session&);
};

constexpr std::array<Section, 8> kSections = {{
    {"state", Needs::Instance, State},
    {"display", Needs::Instance, Display},
    {"keys", Needs::Instance, Keys},
    {"timer", Needs::Instance, TimerSection},
    {"field", Needs::Field, FieldSection},
    {"layout", Needs::Instance, Layout},
    {"module", Needs::Nothing, Module},
    {"draw", Needs::Instance, Draw},
}};

const Section& SectionNamed(Session& s, const std::string& name) {
    for (const Section& section : kSections) {
        if (section.name != name) {
            continue;
        }
        if (section.needs == Needs::Instance && !s.HasCurrent()) {
            throw ScriptError("dump " + name + ": no current instance");
        }
        if (section.needs == Needs::Field && !s.HasField()) {
            throw ScriptError("dump " + name + ": no field");
        }
        return section;
    }
    throw ScriptError("unknown dump section " + QuotedToken(name));
}

void Dump(Session& s, Arguments args) {
    static const std::array<std::string, 5> kDefault = {"state", "display", "keys", "timer",
                                                        "field"};
    const Arguments names = args.empty() ? Arguments(kDefault) : args;
    std::vector<const Section*> sections;
    for (const std::string& name : names) {
        sections.push_back(&SectionNamed(s, name));
    }
    for (const Section* section : sections) {
        section->print(s);
    }
}

}  // namespace

void AddDumpCommand(CommandTable& table) {
    table["dump"] = Dump;
}

}  // namespace kelvo::sim
