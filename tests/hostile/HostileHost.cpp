#include "HostileHost.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/Farben.h"
#include "common/MGlobal.h"
#include "platform/Conversions.h"
#include "support/Invarianten.h"
#include "support/Speicher.h"

// Under a sanitizer, the seed and step of a run that dies are told before the report ends it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace kelvo::hostile {

namespace {

constexpr size_t kMostKeypads = 3;
constexpr size_t kMostFields = 6;
constexpr int kDeepest = 2;  // callbacks within callbacks the host still acts in
// No step may take more memory than this, a resize to a huge size included: the keypad's drawing
// needs nothing the size of the widget.
constexpr long kStepBound = 32L * 1024 * 1024;
constexpr int kLongest = 10'000'000;  // pixels a side, within what a widget may be
constexpr double kLargest = 1e14;     // pixels in all

uint64_t dyingSeed = 0;
long dyingStep = 0;

void TellSeed() {
    std::fprintf(stderr,
                 "hostile: died at seed %llu, step %ld; replay: kelvo_hostile --seed %llu "
                 "--steps %ld\n",
                 static_cast<unsigned long long>(dyingSeed), dyingStep,
                 static_cast<unsigned long long>(dyingSeed), dyingStep + 1);
}

}  // namespace

HostileHost::HostileHost(HostScreen& screen, uint64_t seed, std::filesystem::path pictures)
    : screen_(screen),
      input_(screen.Window()),
      seed_(seed),
      random_(seed),
      pictures_(std::move(pictures)),
      messages_(std::make_shared<HostileMessages>(settings_)),
      heard_(static_cast<size_t>(Callback::FieldWrite) + 1) {
    MGlobalZuruecksetzen();
    settings_.pictures = pictures_;
    settings_.parameters["parameter<.aufloesung>"] = Variant("1280");
    RegisterHostileServices(settings_);
    HostEars().Listen([this](Callback c) { Listen(c); });
    dyingSeed = seed;
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(TellSeed);
    }
}

HostileHost::~HostileHost() {
    HostEars().Listen({});
    for (int id : std::set<int>(input_.Touches())) {
        input_.TouchRelease(id, QPoint(1, 1));
    }
    input_.Release(QPoint(1, 1));
    Input::Settle(true);
    for (auto& watched : keypads_) {
        if (Stands(*watched)) {
            watched->keypad->Delete();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    keypads_.clear();
    fields_.clear();
    MGlobalZuruecksetzen();
}

std::vector<std::string> HostileHost::Play(long steps) {
    std::fprintf(stderr, "hostile: seed %llu, %ld steps\n", static_cast<unsigned long long>(seed_),
                 steps);
    for (step_ = 0; step_ < steps && failures_.empty(); ++step_) {
        dyingStep = step_;
        refusalsAtStep_ = HostileField::Refusals();
        const long memory = test::Speicher();
        Step();
        Input::Settle(!Chance(4));
        Check();
        Prune();
        const long grown = test::Speicher() - memory;
        if (grown > kStepBound) {
            Violation("the step kept " + std::to_string(grown >> 20) + " MB");
        }
    }
    return failures_;
}

void HostileHost::Step() {
    if (!Current() || Chance(40)) {
        Note(Current() ? "create a keypad beside" : "create a keypad");
        if (Living() < kMostKeypads) {
            Create();
        }
        return;
    }
    if (Chance(3)) {
        HostStep(false);
    } else {
        OperatorStep();
    }
}

void HostileHost::OperatorStep() {
    const int what = Between(0, 13);
    const int id = Chance(4) ? 1 : 0;
    input_.Pause(Chance(4) ? Between(1, 300) : 1000);
    switch (what) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const QPoint at = OnKey();
            Note("click " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Click(at);
            break;
        }
        case 4: {
            const QPoint at = Chance(2) ? OnKey() : Anywhere();
            Note("press " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Press(at);
            break;
        }
        case 5: {
            const QPoint at = Chance(2) ? OnKey() : Anywhere();
            Note("release " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Release(at);
            break;
        }
        case 6: {
            const QPoint at = Anywhere();
            Note("move " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Move(at);
            break;
        }
        case 7:
        case 8: {
            const QPoint at = Chance(3) ? Anywhere() : OnKey();
            const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y());
            if (!input_.Touches().count(id)) {
                Note("touch " + std::to_string(id) + " down " + where);
                input_.TouchPress(id, at);
            } else if (Chance(3)) {
                Note("touch " + std::to_string(id) + " move " + where);
                input_.TouchMove(id, at);
            } else {
                Note("touch " + std::to_string(id) + " up " + where);
                input_.TouchRelease(id, at);
            }
            break;
        }
        case 9:
        case 10:
        case 11: {
            const Qt::Key key = AnyKey();
            const int how = Between(0, 5);
            Qt::KeyboardModifiers modifiers;
            if (Chance(6)) {
                const Qt::KeyboardModifier any[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                    Qt::AltModifier, Qt::KeypadModifier};
                modifiers = any[Between(0, 3)];
            }
            Note("key " + std::to_string(key) +
                 (how == 0   ? " down"
                  : how == 1 ? " up"
                  : how == 2 ? " repeat"
                             : ""));
            if (how == 0) {
                input_.KeyPress(key, modifiers);
            } else if (how == 1) {
                input_.KeyRelease(key, modifiers);
            } else if (how == 2) {
                input_.KeyPress(key, modifiers, true);
            } else {
                input_.KeyPress(key, modifiers);
                input_.KeyRelease(key, modifiers);
            }
            break;
        }
        case 12:
            Note("tick");
            Current()->keypad->Tick();
            break;
        default:
            Note("deferred deletes");
            Input::Settle(true);
            break;
    }
}

void HostileHost::HostStep(bool inCallback) {
    Watched* watched = Current();
    if (!watched) {
        return;
    }
    switch (Between(0, 16)) {
        case 0:
            Note("delete");
            End(*watched, false);
            break;
        case 1:
            Note("deleteLater");
            End(*watched, true);
            break;
        case 2:
            Note("delete and create");
            End(*watched, Chance(2));
            if (Living() < kMostKeypads) {
                Create();
            }
            break;
        case 3:
        case 4:
        case 5:
            Open();
            break;
        case 6:
        case 7:
            Bind();
            break;
        case 8:
        case 9:
            ChangeMember();
            break;
        case 10:
            Fault();
            break;
        case 11:
            Rahmen();
            break;
        case 12: {
            const bool show = !Chance(3);
            Note(show ? "show" : "hide");
            watched->keypad->SetVisible(show);
            break;
        }
        case 13:
            Resize(!inCallback && Chance(3));
            break;
        case 14:
            ChangeParameters();
            break;
        case 15: {
            Note("switch keypad");
            std::vector<Watched*> living;
            for (auto& w : keypads_) {
                if (Stands(*w)) {
                    living.push_back(w.get());
                }
            }
            current_ = living[static_cast<size_t>(Between(0, static_cast<int>(living.size()) - 1))];
            break;
        }
        default:
            Note("set start false");
            watched->keypad->SetStart(false);
            break;
    }
}

void HostileHost::Listen(Callback callback) {
    ++heard_[static_cast<size_t>(callback)];
    if (depth_ >= kDeepest || !Chance(5)) {
        return;
    }
    ++depth_;
    const std::string before = doing_;
    doing_ += std::string(" / in ") + Name(callback) + ":";
    const size_t living = Living();
    HostStep(true);
    if (Living() < living) {
        ++deletedInCallbacks_;
    }
    doing_ = before;
    --depth_;
}

void HostileHost::OnFertig(Watched& watched) {
    const auto core = watched.core.lock();
    if (core && core->State().Variable) {
        Violation("Fertig while a field is still bound", &core->State());
    }
    watched.pendingFertig = false;
    Listen(Callback::Fertig);
}

void HostileHost::OnAenderung(Watched& watched) {
    const auto core = watched.core.lock();
    if (core && !core->State().Variable) {
        Violation("Aenderung with no field bound", &core->State());
    }
    watched.pendingFertig = true;
    Listen(Callback::Aenderung);
}

HostileHost::Watched* HostileHost::Create() {
    auto owned = std::make_unique<Watched>();
    Watched* watched = owned.get();
    settings_.pictures = Chance(12) ? pictures_ / "missing" : pictures_;
    Signals heard{.fertig = [this, watched] { OnFertig(*watched); },
                  .aenderung = [this, watched] { OnAenderung(*watched); }};
    keypads_.push_back(std::move(owned));
    watched->keypad = screen_.Create(messages_, heard);
    watched->core = watched->keypad->Core();
    current_ = watched;
    if (Chance(3)) {
        Open();
    }
    return watched;
}

void HostileHost::End(Watched& watched, bool later) {
    later ? watched.keypad->DeleteLater() : watched.keypad->Delete();
}

void HostileHost::Open() {
    Watched* watched = Current();
    if (!watched) {
        return;
    }
    if (fields_.empty() || Chance(3)) {
        Bind();
    }
    Note("open");
    // Inside a callback the keypad opens only once its running operation is over.
    const bool atTop = depth_ == 0;
    const auto field = watched->keypad->Variable();
    const long refusals = HostileField::Refusals();
    watched->keypad->SetStart(true);
    if (Chance(4)) {
        watched->keypad->SetVisible(true);
    }
    // A clean activation leaves nothing spoilt: the text is formatted afresh from the field.
    const auto core = watched->core.lock();
    if (!atTop || !core || !watched->keypad->Alive() || !core->Start() ||
        core->State().Variable != field || HostileField::Refusals() != refusals ||
        refusals != refusalsAtStep_ || !field) {
        return;
    }
    const auto* own = dynamic_cast<const HostileField*>(field.get());
    const Zustand& z = core->State();
    try {
        if (own && !own->HasFaults() && !wild_.count(own) &&
            FormatPattern(z.Wert, z.Zahlenformat, core->Platform().Locale().DecimalSeparator()) ==
                z.Anzeigetext) {
            watched->unchecked = false;
        }
    } catch (...) {
        // A value the pattern cannot show leaves the keypad unchecked.
    }
}

void HostileHost::Bind() {
    Watched* watched = Current();
    if (!watched) {
        return;
    }
    std::shared_ptr<HostileField> field;
    if (Chance(8)) {
        Note("bind nothing");
    } else {
        if (fields_.size() < kMostFields || Chance(4)) {
            field = NewField();
            if (fields_.size() < kMostFields) {
                fields_.push_back(field);
            } else {
                fields_[static_cast<size_t>(Between(0, kMostFields - 1))] = field;
            }
        } else {
            field = fields_[static_cast<size_t>(Between(0, static_cast<int>(fields_.size()) - 1))];
        }
        Note("bind a field");
    }
    watched->keypad->SetVariable(field);
}

void HostileHost::ChangeMember() {
    if (fields_.empty()) {
        return;
    }
    Watched* watched = Current();
    auto bound =
        watched ? std::dynamic_pointer_cast<HostileField>(watched->keypad->Variable()) : nullptr;
    auto& field =
        bound && Chance(2)
            ? bound
            : fields_[static_cast<size_t>(Between(0, static_cast<int>(fields_.size()) - 1))];
    static const char* const members[] = {"Value",    "DecPoint",  "LimitMin",
                                          "LimitMax", "BackColor", "ForeColor"};
    const std::string member = members[Between(0, 5)];
    const bool wild = Chance(6);
    Variant value = wild ? Wild() : Number();
    if (member == "DecPoint" && !wild) {
        value = Variant(static_cast<int16_t>(Between(0, 3)));
    }
    Note("set " + member + (wild ? " wild" : ""));
    if (wild) {
        wild_.insert(field.get());
    }
    field->Set(member, value);
}

void HostileHost::Fault() {
    if (fields_.empty()) {
        return;
    }
    auto& field = fields_[static_cast<size_t>(Between(0, static_cast<int>(fields_.size()) - 1))];
    static const char* const members[] = {"Value",     "DecPoint",  "LimitMin",         "LimitMax",
                                          "BackColor", "ForeColor", "BackColorDisabled"};
    const std::string member = members[Between(0, 6)];
    if (Chance(3)) {
        Note("heal a field");
        field->refuseRead.clear();
        field->refuseWrite.clear();
    } else {
        Note("refuse " + member);
        (Chance(2) ? field->refuseRead : field->refuseWrite).insert(member);
    }
}

void HostileHost::Rahmen() {
    Watched* watched = Current();
    if (!watched) {
        return;
    }
    auto coordinate = [this] {
        return Chance(3) ? Wild() : Variant(static_cast<int32_t>(Between(-1000, 6000)));
    };
    Variant x1 = coordinate();
    Variant y1 = coordinate();
    Variant x2 = coordinate();
    int16_t y2 = static_cast<int16_t>(Between(-32768, 32767));
    Note("rahmen");
    watched->keypad->Rahmen(x1, y1, x2, y2);
}

void HostileHost::Resize(bool huge) {
    Watched* watched = Current();
    if (!watched) {
        return;
    }
    QSize size(Between(-5, 700), Between(-5, 700));
    if (huge) {
        // Square, or long and thin, of at most the area the last huge steps allow.
        const double area = hugeArea_ * Between(50, 100) / 100;
        const int side = static_cast<int>(std::min<double>(kLongest, std::sqrt(area)));
        const int thin = Between(1, 50);
        const int length = static_cast<int>(std::min<double>(kLongest, area / thin));
        size = Chance(3)   ? QSize(length, thin)
               : Chance(2) ? QSize(thin, length)
                           : QSize(side, side);
        // A drawing that grows with the widget and never shrinks spans the widest and the
        // highest size so far; that too stays within the area.
        auto spanned = [&] {
            return static_cast<double>(std::max(size.width(), widest_.width())) *
                   std::max(size.height(), widest_.height());
        };
        while (spanned() > hugeArea_ &&
               (size.width() > widest_.width() || size.height() > widest_.height())) {
            size = size.width() > widest_.width() ? QSize(size.width() / 2, size.height())
                                                  : QSize(size.width(), size.height() / 2);
        }
        widest_ = widest_.expandedTo(size);
    }
    Note("resize " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const long before = test::Speicher();
    watched->keypad->Resize(size);
    if (!huge) {
        return;
    }
    // The keypad draws at the huge size at once, so that its memory shows what drawing there
    // takes. Shown again, it takes its own size back, and what it drew at the huge size is gone.
    Variant x1(int16_t{0});
    Variant y1(int16_t{0});
    Variant x2(static_cast<double>(size.width()) * 15);
    int16_t y2 = 32767;
    watched->keypad->Rahmen(x1, y1, x2, y2);
    Input::Settle(false);
    const bool kept = watched->keypad->Alive() && watched->keypad->Size() == size;
    const long grown = test::Speicher() - before;
    if (grown > kStepBound) {
        Violation("drawing at " + std::to_string(size.width()) + "x" +
                  std::to_string(size.height()) + " took " + std::to_string(grown >> 20) + " MB");
    } else if (kept) {
        // Only a size the keypad kept while it drew within the bound may be followed by a
        // larger one, so a keypad that draws into an image of the widget's size fails before
        // it takes the machine's memory.
        hugeArea_ = std::min(kLargest, hugeArea_ * 2);
    }
    watched->keypad->SetVisible(true);
}

void HostileHost::ChangeParameters() {
    auto& p = settings_.parameters;
    static const char* const widths[] = {"800", "1024", "1280", "640", "1920", "abc", ""};
    switch (Between(0, 3)) {
        case 0:
            Note("parameter aufloesung");
            p["parameter<.aufloesung>"] = Variant(widths[Between(0, 6)]);
            break;
        case 1:
            Note("parameter fph_vor");
            p["parameter<.fph_vor>"] = Chance(2) ? Variant::Boolean(Chance(2)) : Wild();
            break;
        case 2:
            Note("parameter mw_keineeing");
            p["Ch1.T_zyk_linie<.mw_keineeing>"] = Chance(2) ? Variant::Boolean(Chance(2)) : Wild();
            break;
        default:
            Note("parameter arabisch");
            p["Ch-1.param_client<.arabisch>"] = Chance(2) ? Variant::Boolean(Chance(2)) : Wild();
            break;
    }
}

QPoint HostileHost::OnKey() {
    Watched* watched = Current();
    if (!watched || watched->keypad->Keys().empty()) {
        return Anywhere();
    }
    const auto& keys = watched->keypad->Keys();
    const QRect r = keys[static_cast<size_t>(Between(0, static_cast<int>(keys.size()) - 1))].rect;
    return watched->keypad->InWindow(
        QPoint(Between(r.left(), r.left() + std::max(0, r.width() - 1)),
               Between(r.top(), r.top() + std::max(0, r.height() - 1))));
}

QPoint HostileHost::Anywhere() {
    const QSize window = screen_.Window().size();
    return QPoint(Between(0, window.width() - 1), Between(0, window.height() - 1));
}

Qt::Key HostileHost::AnyKey() {
    static const Qt::Key others[] = {
        Qt::Key_Return,    Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up,   Qt::Key_Down,
        Qt::Key_Backspace, Qt::Key_Comma, Qt::Key_Period, Qt::Key_Plus, Qt::Key_Insert,
        Qt::Key_Minus,     Qt::Key_Tab,   Qt::Key_Space,  Qt::Key_A,    Qt::Key_F5,
        Qt::Key_Delete,    Qt::Key_Left,  Qt::Key_Home};
    if (Chance(2)) {
        return static_cast<Qt::Key>(Qt::Key_0 + Between(0, 9));
    }
    return others[Between(0, static_cast<int>(std::size(others)) - 1)];
}

std::shared_ptr<HostileField> HostileHost::NewField() {
    static const char* const types[] = {"KTRVAROUT", "KTRVAROUT", "KTRVARIN", "Feld", ""};
    auto field = std::make_shared<HostileField>(types[Between(0, 4)]);
    field->written = [this](HostileField& f, const std::string& member, const Variant& value) {
        Written(f, member, value);
    };
    const int decimals = Between(0, 3);
    const int low = Between(-1000, 100);
    const int high = Chance(10) ? low - Between(1, 50) : low + Between(0, 2000);
    field->Set("Value", Number());
    field->Set("DecPoint", Variant(static_cast<int16_t>(decimals)));
    field->Set("LimitMin", Chance(4) ? Variant(std::to_string(low)) : Variant(low));
    field->Set("LimitMax", Chance(4) ? Variant(static_cast<double>(high)) : Variant(high));
    if (Chance(10)) {
        static const char* const members[] = {"Value", "DecPoint", "LimitMin", "LimitMax"};
        field->Set(members[Between(0, 3)], Wild());
        wild_.insert(field.get());
    }
    return field;
}

// A number a field may hold, in one of the types fields hold numbers in.
Variant HostileHost::Number() {
    const int n = Between(-2000, 2000);
    switch (Between(0, 6)) {
        case 0:
            return Variant(static_cast<int16_t>(n));
        case 1:
            return Variant(static_cast<int32_t>(n) * Between(1, 100));
        case 2:
            return Variant(static_cast<float>(n) / 8);
        case 3:
            return Variant(static_cast<double>(n) / 100);
        case 4:
            return Variant(Currency{static_cast<int64_t>(n) * 125});
        case 5:
            return Variant(static_cast<uint8_t>(Between(0, 255)));
        default:
            return Variant(std::to_string(n));
    }
}

// Anything a host might hand over.
Variant HostileHost::Wild() {
    switch (Between(0, 11)) {
        case 0:
            return Variant();
        case 1:
            return Variant::Null();
        case 2:
            return Variant("abc");
        case 3:
            return Variant("");
        case 4:
            return Variant(std::numeric_limits<double>::quiet_NaN());
        case 5:
            return Variant(std::numeric_limits<double>::infinity());
        case 6:
            return Variant(-1e300);
        case 7:
            return Variant(std::numeric_limits<int32_t>::min());
        case 8:
            return Variant(static_cast<int16_t>(32767));
        case 9:
            return Variant(ErrorCode{5});
        case 10:
            return Variant(std::string(Between(0, 5000), '9'));
        default:
            return Variant(Date{Between(-100000, 100000) / 7.0});
    }
}

bool HostileHost::Chance(int in) {
    return Between(0, in - 1) == 0;
}

int HostileHost::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// What the keypad writes into the Value must lie within the limits it read at activation, unless
// a fault or a wild value since then leaves nothing to hold it to.
void HostileHost::Written(HostileField& field, const std::string& member, const Variant& value) {
    if ((member == "BackColor" || member == "BackColorDisabled") &&
        value == Variant(farbe::kGruen)) {
        for (auto& watched : keypads_) {
            const auto core = watched->core.lock();
            if (core && core->State().Variable.get() == &field && core->Start()) {
                watched->openOn = &field;
            }
        }
    }
    if (member != "Value") {
        return;
    }
    std::vector<test::Gebunden> bound;
    for (auto& watched : keypads_) {
        const auto core = watched->core.lock();
        if (!core || core->State().Variable.get() != &field) {
            continue;
        }
        if (Spoilt(*watched) || HostileField::Refusals() != refusalsAtStep_) {
            return;
        }
        try {
            bound.push_back(
                {&core->State(),
                 ToDouble(field.Peek("DecPoint"), core->Platform().Locale().DecimalSeparator())});
        } catch (...) {
            return;
        }
    }
    if (!test::ErlaubterWert(value, bound)) {
        Violation("a committed value lies beyond the limits, or a locked entry committed",
                  bound.back().z);
    }
}

void HostileHost::Check() {
    for (auto& watched : keypads_) {
        if (HostileField::Refusals() != refusalsAtStep_ || Spoilt(*watched)) {
            watched->unchecked = true;
        }
        if (watched->pendingFertig) {
            if (Stands(*watched)) {
                Violation("Aenderung without its Fertig");
            }
            watched->pendingFertig = false;
        }
        const auto core = watched->core.lock();
        if (!core) {
            continue;
        }
        const Zustand& z = core->State();
        if (z.OkZaehler > 2) {
            Violation("OkZaehler is above 2", &z);
        }
        if (!z.Variable || !core->Start()) {
            watched->openOn = nullptr;
        }
        const bool open = z.Variable && z.Variable.get() == watched->openOn;
        if (open && !watched->unchecked &&
            !test::IstAnzeigeform(z.Anzeigetext, core->Platform().Locale().DecimalSeparator())) {
            Violation("the display text is not in one of its forms", &z);
        }
    }
    if (MGlobal().FehlerZaehler < 0) {
        Violation("FehlerZaehler is negative");
    }
}

// Faults on its field, or a value given to it that no entry can be held to.
bool HostileHost::Spoilt(const Watched& watched) const {
    if (watched.unchecked) {
        return true;
    }
    const auto core = watched.core.lock();
    const auto* field =
        core ? dynamic_cast<const HostileField*>(core->State().Variable.get()) : nullptr;
    return field && (field->HasFaults() || wild_.count(field));
}

void HostileHost::Violation(const std::string& what, const Zustand* z) {
    if (!failures_.empty()) {
        return;
    }
    std::string text = "hostile: seed " + std::to_string(seed_) + ", step " +
                       std::to_string(step_) + " (" + doing_ + "): " + what;
    if (z) {
        text += "; Anzeigetext=\"" + z->Anzeigetext + "\" Wert=" + std::to_string(z->Wert) +
                " WertMin=" + std::to_string(z->WertMin) +
                " WertMax=" + std::to_string(z->WertMax) + " Zahlenformat=\"" + z->Zahlenformat +
                "\" OkZaehler=" + std::to_string(z->OkZaehler) +
                " Gesperrt=" + std::to_string(z->Gesperrt);
    }
    text += "; replay: kelvo_hostile --seed " + std::to_string(seed_) + " --steps " +
            std::to_string(step_ + 1) + " --trace";
    failures_.push_back(text);
}

void HostileHost::Note(const std::string& what) {
    if (depth_ == 0) {
        doing_ = what;
    } else {
        doing_ += " " + what;
    }
    if (trace_) {
        std::fprintf(stderr, "%ld:%*s %s\n", step_, depth_ * 2, "", what.c_str());
    }
}

HostileHost::Watched* HostileHost::Current() {
    if (current_ && Stands(*current_)) {
        return current_;
    }
    for (auto& watched : keypads_) {
        if (Stands(*watched)) {
            current_ = watched.get();
            return current_;
        }
    }
    return nullptr;
}

size_t HostileHost::Living() const {
    return static_cast<size_t>(
        std::count_if(keypads_.begin(), keypads_.end(), [](const auto& w) { return Stands(*w); }));
}

// Keypads whose widget and core are both gone hear nothing more and are forgotten.
void HostileHost::Prune() {
    std::erase_if(keypads_, [this](const std::unique_ptr<Watched>& w) {
        const bool gone = w->keypad && !Stands(*w) && w->core.expired();
        if (gone && current_ == w.get()) {
            current_ = nullptr;
        }
        return gone;
    });
}

}  // namespace kelvo::hostile
