#include "Maschine.h"

#include <QColor>
#include <QVariantMap>

#include "../Fields.h"
#include "QmlWertFeld.h"
#include "QtColours.h"
#include "QtVariant.h"

namespace kelvo::demo {

namespace {

quick::QmlWertFeld::ValueType TypVon(const Variant& wert) {
    switch (wert.Type()) {
        case VarType::I2:
            return quick::QmlWertFeld::Int16;
        case VarType::I4:
            return quick::QmlWertFeld::Int32;
        case VarType::R4:
            return quick::QmlWertFeld::Single;
        case VarType::R8:
            return quick::QmlWertFeld::Double;
        case VarType::UI1:
            return quick::QmlWertFeld::Byte;
        default:
            return quick::QmlWertFeld::Any;
    }
}

}  // namespace

QVariantList MaschinenFelder(QObject& owner) {
    QVariantList felder;
    for (const FieldDefinition& d : MachineFields()) {
        auto* feld = new quick::QmlWertFeld(&owner);
        feld->setTypeName(QString::fromStdString(d.typeName));
        feld->setValueType(TypVon(d.value));
        feld->setValue(ToQt(d.value, QMetaType::fromType<QVariant>(), "."));
        feld->setDecPoint(d.decimals);
        // Limits go as texts with a point, as the Widgets demo hands them over.
        feld->setLimitMin(QString::number(d.min, 'g', 15));
        feld->setLimitMax(QString::number(d.max, 'g', 15));
        feld->setBackColor(qt::ToQColor(kFieldBack));
        feld->setBackColorDisabled(qt::ToQColor(kFieldInactive));
        feld->setForeColor(qt::ToQColor(kFieldText));
        felder.append(QVariantMap{{QStringLiteral("feld"), QVariant::fromValue<QObject*>(feld)},
                                  {QStringLiteral("gruppe"), QString::fromStdString(d.group)},
                                  {QStringLiteral("name"), QString::fromStdString(d.label)},
                                  {QStringLiteral("einheit"), QString::fromStdString(d.unit)}});
    }
    return felder;
}

}  // namespace kelvo::demo
