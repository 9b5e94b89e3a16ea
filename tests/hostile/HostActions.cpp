#include "HostileHost.h"

#include <algorithm>
#include <cmath>

#include "platform/Conversions.h"
#include "support/Speicher.h"

// What the hostile host does to its keypads, at the top of a step or inside a callback.
namespace kelvo::hostile {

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

}  // namespace kelvo::hostile
