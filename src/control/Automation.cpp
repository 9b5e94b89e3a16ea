#include "control/Automation.h"

#include "control/Kern.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

constexpr int32_t kFalscheArgumentzahl = 450;

struct Mitglied {
    std::string_view name;
    int32_t id;
};
constexpr std::array<Mitglied, 4> kMitglieder = {{{"KommaZeichen", dispid::kKommaZeichen},
                                                  {"Rahmen", dispid::kRahmen},
                                                  {"Variable", dispid::kVariable},
                                                  {"Start", dispid::kStart}}};

void Anzahl(std::span<Variant> args, size_t n) {
    if (args.size() != n) {
        throw Failure(kFalscheArgumentzahl,
                      "Wrong number of arguments or invalid property assignment", kLibrarySource);
    }
}

int32_t IdOrFail(std::string_view name) {
    const auto id = EingabemaskeAutomation::IdOfName(name);
    if (!id) {
        throw Failure(failure::kNoSuchMember);
    }
    return *id;
}

}  // namespace

EingabemaskeAutomation::EingabemaskeAutomation(std::shared_ptr<KelvoEingabemaske::Kern> kern)
    : kern_(std::move(kern)), sink_(std::make_shared<std::function<void(int32_t)>>()) {
    if (!kern_ || !kern_->maske) {
        throw Failure(failure::kObjectNotSet);
    }
    // The sink is shared, not this object, so a keypad that outlives its wrapper stays safe.
    std::weak_ptr<std::function<void(int32_t)>> sink = sink_;
    auto melde = [sink](int32_t id) {
        return [sink, id] {
            if (auto s = sink.lock(); s && *s) {
                // A copy runs, so the host may set another sink from inside this one.
                const auto empfaenger = *s;
                empfaenger(id);
            }
        };
    };
    kern_->maske->OnEingabeFertig(melde(dispid::kEingabeFertig));
    kern_->maske->OnEingabeAenderung(melde(dispid::kEingabeAenderung));
}

void EingabemaskeAutomation::SetEventSink(std::function<void(int32_t)> sink) {
    *sink_ = std::move(sink);
}

std::optional<int32_t> EingabemaskeAutomation::IdOfName(std::string_view name) {
    for (const auto& m : kMitglieder) {
        if (m.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), m.name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return m.id;
        }
    }
    return std::nullopt;
}

Variant EingabemaskeAutomation::Invoke(int32_t id, Aufrufart art, std::span<Variant> args) {
    Eingabemaske& m = *kern_->maske;
    switch (id) {
        case dispid::kKommaZeichen:
            if (art != Aufrufart::Method && art != Aufrufart::PropertyGet) {
                break;
            }
            Anzahl(args, 0);
            return Variant(m.KommaZeichen());
        case dispid::kRahmen: {
            if (art != Aufrufart::Method) {
                break;
            }
            Anzahl(args, 4);
            int16_t y2 = ToI2(args[3], m.Platform().Locale().DecimalSeparator());
            m.Rahmen(args[0], args[1], args[2], y2);
            args[3] = Variant(y2);
            return Variant();
        }
        case dispid::kVariable:
            if (art == Aufrufart::PropertyGet) {
                Anzahl(args, 0);
                return Variant(m.Variable());
            }
            if (art == Aufrufart::PropertyPutRef) {
                Anzahl(args, 1);
                const Variant& a = args[0];
                if (a.Type() == VarType::Object) {
                    m.SetVariable(a.AsObject());
                } else if (a.Type() == VarType::Empty) {
                    m.SetVariable(nullptr);
                } else {
                    throw Failure(failure::kTypeMismatch);
                }
                return Variant();
            }
            break;
        case dispid::kStart:
            if (art == Aufrufart::PropertyGet) {
                Anzahl(args, 0);
                return Variant::Boolean(m.Start());
            }
            if (art == Aufrufart::PropertyPut) {
                Anzahl(args, 1);
                m.SetStartNachVorgang(ToBool(args[0], m.Platform().Locale().DecimalSeparator()));
                return Variant();
            }
            break;
        default:
            throw Failure(failure::kNoSuchMember);
    }
    // The member exists but not in this form (a put of a method, a set by value of Variable).
    throw Failure(kFalscheArgumentzahl, "Wrong number of arguments or invalid property assignment",
                  kLibrarySource);
}

Variant EingabemaskeAutomation::Get(const std::string& member) {
    return Invoke(IdOrFail(member), Aufrufart::PropertyGet, {});
}

void EingabemaskeAutomation::Put(const std::string& member, const Variant& value) {
    Variant arg = value;
    const int32_t id = IdOrFail(member);
    Invoke(id, id == dispid::kVariable ? Aufrufart::PropertyPutRef : Aufrufart::PropertyPut,
           std::span<Variant>(&arg, 1));
}

Variant EingabemaskeAutomation::Call(const std::string& method, std::span<Variant> args) {
    return Invoke(IdOrFail(method), Aufrufart::Method, args);
}

}  // namespace kelvo
