#include "ObjektFeld.h"

#include <QByteArray>
#include <QMetaProperty>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "QtLocale.h"
#include "QtVariant.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

bool GleichOhneFall(const QByteArray& name, const std::string& member) {
    if (name.size() != static_cast<qsizetype>(member.size())) {
        return false;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(member[static_cast<size_t>(i)]))) {
            return false;
        }
    }
    return true;
}

// A member of the object: a declared property, or a dynamic one that the host has set.
struct Mitglied {
    QByteArray name;
    std::optional<QMetaProperty> deklariert;
};

// Where the declared property of that name was found last, per class and name: the keypad reads
// the same few members at every key. A QML object's class may be made for it and its place taken
// by another's later, so the place is checked against the name each time, and only a property
// found is kept. -1 for none.
constexpr size_t kBehalten = 256;

int Deklariert(const QMetaObject& meta, const std::string& member) {
    thread_local std::map<std::pair<const QMetaObject*, std::string>, int> gefunden;
    std::string klein(member);
    for (char& c : klein) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::pair<const QMetaObject*, std::string> schluessel(&meta, std::move(klein));
    if (const auto it = gefunden.find(schluessel);
        it != gefunden.end() && it->second < meta.propertyCount() &&
        GleichOhneFall(meta.property(it->second).name(), member)) {
        return it->second;
    }
    for (int i = 0; i < meta.propertyCount(); ++i) {
        if (GleichOhneFall(meta.property(i).name(), member)) {
            // Classes made for single objects come and go: the store stays small.
            if (gefunden.size() >= kBehalten) {
                gefunden.clear();
            }
            gefunden[schluessel] = i;
            return i;
        }
    }
    return -1;
}

std::optional<Mitglied> Finde(const QObject& objekt, const std::string& member) {
    const QMetaObject& meta = *objekt.metaObject();
    if (const int i = Deklariert(meta, member); i >= 0) {
        const QMetaProperty eigenschaft = meta.property(i);
        return Mitglied{eigenschaft.name(), eigenschaft};
    }
    for (const QByteArray& name : objekt.dynamicPropertyNames()) {
        if (GleichOhneFall(name, member)) {
            return Mitglied{name, std::nullopt};
        }
    }
    return std::nullopt;
}

QObject& Lebend(const QPointer<QObject>& objekt) {
    if (!objekt) {
        throw Failure(failure::kObjectNotSet);
    }
    return *objekt;
}

// The keypad reads the limits as text with a point, whatever the locale; a floating limit is
// handed over that way, so that 99.99 stays 99.99 under a locale whose separator is a comma.
bool IstGrenze(const std::string& member) {
    return GleichOhneFall("LimitMin", member) || GleichOhneFall("LimitMax", member);
}

}  // namespace

ObjektFeld::ObjektFeld(QObject* objekt) : objekt_(objekt) {}

std::string ObjektFeld::TypeName() const {
    if (!objekt_) {
        return {};
    }
    if (const auto typ = Finde(*objekt_, "typeName")) {
        const QVariant name = objekt_->property(typ->name);
        if (name.metaType().id() == QMetaType::QString) {
            return name.toString().toStdString();
        }
    }
    return objekt_->metaObject()->className();
}

Variant ObjektFeld::Get(const std::string& member) {
    QObject& objekt = Lebend(objekt_);
    const auto mitglied = Finde(objekt, member);
    if (!mitglied || (mitglied->deklariert && !mitglied->deklariert->isReadable())) {
        throw Failure(failure::kNoSuchMember);
    }
    Variant wert = FromQt(objekt.property(mitglied->name));
    if (IstGrenze(member) && (wert.Type() == VarType::R4 || wert.Type() == VarType::R8)) {
        return Variant(ToText(wert, "."));
    }
    return wert;
}

void ObjektFeld::Put(const std::string& member, const Variant& value) {
    QObject& objekt = Lebend(objekt_);
    const auto mitglied = Finde(objekt, member);
    if (!mitglied || (mitglied->deklariert && !mitglied->deklariert->isWritable())) {
        throw Failure(failure::kNoSuchMember);
    }
    const QMetaType ziel =
        mitglied->deklariert ? mitglied->deklariert->metaType() : QMetaType::fromType<QVariant>();
    const QVariant wert = ToQt(value, ziel, QtDecimalSeparator());
    // The property's change signal may end the object, or the keypad: nothing is touched after.
    const bool geschrieben = mitglied->deklariert
                                 ? mitglied->deklariert->write(&objekt, wert)
                                 : (objekt.setProperty(mitglied->name, wert), true);
    if (!geschrieben) {
        throw Failure(failure::kTypeMismatch);
    }
}

}  // namespace kelvo
