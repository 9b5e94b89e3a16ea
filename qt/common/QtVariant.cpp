#include "QtVariant.h"

#include <QColor>
#include <QString>
#include <cmath>
#include <limits>

#include "QtColours.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

// An integer type wider or narrower than the automation ones: rounded as every integer is, and
// checked against the type's own range.
template <class T>
QVariant Ganzzahl(const Variant& wert, std::string_view separator) {
    const double x = RoundHalfEven(ToDouble(wert, separator));
    // The bounds are powers of two, exact as doubles, where T's maximum itself may not be.
    const double oben = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double unten = std::numeric_limits<T>::is_signed ? -oben : 0.0;
    if (!(x >= unten && x < oben)) {
        throw Failure(failure::kOverflow);
    }
    return QVariant::fromValue(static_cast<T>(x));
}

// A variant as the Qt value of its own type, for properties that take any type.
QVariant Natuerlich(const Variant& wert) {
    switch (wert.Type()) {
        case VarType::Empty:
            return {};
        case VarType::Null:
            return QVariant::fromValue(nullptr);
        case VarType::I2:
            return QVariant::fromValue(wert.AsI2());
        case VarType::I4:
            return QVariant::fromValue(wert.AsI4());
        case VarType::R4:
            return QVariant::fromValue(wert.AsR4());
        case VarType::R8:
            return QVariant::fromValue(wert.AsR8());
        case VarType::UI1:
            return QVariant::fromValue(wert.AsUI1());
        case VarType::Boolean:
            return QVariant::fromValue(wert.AsBoolean() != kFalse);
        case VarType::String:
            return QVariant::fromValue(QString::fromStdString(wert.AsString()));
        case VarType::Currency:
            return QVariant::fromValue(CurrencyToDouble(wert.AsCurrency()));
        case VarType::Decimal:
            return QVariant::fromValue(DecimalToDouble(wert.AsDecimal()));
        default:
            throw Failure(failure::kTypeMismatch);
    }
}

}  // namespace

Variant FromQt(const QVariant& wert) {
    if (!wert.isValid()) {
        return {};
    }
    switch (wert.metaType().id()) {
        case QMetaType::Nullptr:
            return Variant::Null();
        case QMetaType::Short:
            return Variant(wert.value<int16_t>());
        case QMetaType::Int:
            return Variant(wert.value<int32_t>());
        case QMetaType::Float:
            return Variant(wert.value<float>());
        case QMetaType::Double:
            return Variant(wert.value<double>());
        case QMetaType::UChar:
            return Variant(wert.value<uint8_t>());
        case QMetaType::Bool:
            return Variant::Boolean(wert.toBool());
        case QMetaType::QString:
            return Variant(wert.toString().toStdString());
        case QMetaType::QColor:
            return Variant(qt::ToColour(wert.value<QColor>()));
        case QMetaType::SChar:
        case QMetaType::Char:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong: {
            const qlonglong x = wert.toLongLong();
            if (x >= std::numeric_limits<int32_t>::min() &&
                x <= std::numeric_limits<int32_t>::max()) {
                return Variant(static_cast<int32_t>(x));
            }
            return Variant(static_cast<double>(x));
        }
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong x = wert.toULongLong();
            if (x <= static_cast<qulonglong>(std::numeric_limits<int32_t>::max())) {
                return Variant(static_cast<int32_t>(x));
            }
            return Variant(static_cast<double>(x));
        }
        default:
            throw Failure(failure::kTypeMismatch);
    }
}

QVariant ToQt(const Variant& wert, QMetaType ziel, std::string_view separator) {
    switch (ziel.id()) {
        case QMetaType::QVariant:
            return Natuerlich(wert);
        case QMetaType::Short:
            return QVariant::fromValue(ToI2(wert, separator));
        case QMetaType::Int:
            return QVariant::fromValue(ToI4(wert, separator));
        case QMetaType::Float:
            return QVariant::fromValue(ToR4(wert, separator));
        case QMetaType::Double:
            return QVariant::fromValue(ToDouble(wert, separator));
        case QMetaType::UChar:
            return QVariant::fromValue(ToUI1(wert, separator));
        case QMetaType::Bool:
            return QVariant::fromValue(ToBool(wert, separator));
        case QMetaType::QString:
            return QVariant::fromValue(QString::fromStdString(ToText(wert, separator)));
        case QMetaType::QColor:
            return QVariant::fromValue(qt::ToQColor(ToI4(wert, separator)));
        case QMetaType::SChar:
            return Ganzzahl<signed char>(wert, separator);
        case QMetaType::Char:
            return Ganzzahl<char>(wert, separator);
        case QMetaType::UShort:
            return Ganzzahl<uint16_t>(wert, separator);
        case QMetaType::UInt:
            return Ganzzahl<uint32_t>(wert, separator);
        case QMetaType::Long:
            return Ganzzahl<long>(wert, separator);
        case QMetaType::ULong:
            return Ganzzahl<unsigned long>(wert, separator);
        case QMetaType::LongLong:
            return Ganzzahl<qlonglong>(wert, separator);
        case QMetaType::ULongLong:
            return Ganzzahl<qulonglong>(wert, separator);
        default:
            throw Failure(failure::kTypeMismatch);
    }
}

}  // namespace kelvo
