#include "QmlWertFeld.h"

#include <QtQml/qqmlinfo.h>
#include <QMetaEnum>

#include "QtLocale.h"
#include "QtVariant.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"
#include "platform/ValueTypes.h"

namespace kelvo::quick {

namespace {

QMetaType TypOf(QmlWertFeld::ValueType type) {
    switch (type) {
        case QmlWertFeld::Int16:
            return QMetaType::fromType<qint16>();
        case QmlWertFeld::Int32:
            return QMetaType::fromType<int>();
        case QmlWertFeld::Single:
            return QMetaType::fromType<float>();
        case QmlWertFeld::Double:
            return QMetaType::fromType<double>();
        case QmlWertFeld::Byte:
            return QMetaType::fromType<quint8>();
        case QmlWertFeld::Text:
            return QMetaType::fromType<QString>();
        case QmlWertFeld::Any:
            break;
    }
    return QMetaType::fromType<QVariant>();
}

// The value in the field's type, by the keypad's conversion rules; fails as they do.
QVariant InTyp(const QVariant& value, QmlWertFeld::ValueType type) {
    if (type == QmlWertFeld::Any || !value.isValid()) {
        return value;
    }
    return ToQt(FromQt(value), TypOf(type), QtDecimalSeparator());
}

bool Gleich(const QVariant& a, const QVariant& b) {
    return a.metaType() == b.metaType() && a == b;
}

template <class T, class Signal>
void Setze(QmlWertFeld& feld, T& slot, const T& neu, Signal signal) {
    if (slot != neu) {
        slot = neu;
        emit(feld.*signal)();
    }
}

}  // namespace

QmlWertFeld::QmlWertFeld(QObject* parent)
    : QObject(parent),
      backColor_(Qt::white),
      backColorDisabled_(0xE0, 0xE0, 0xE0),
      foreColor_(Qt::black),
      typeName_(QStringLiteral("KTRVAROUT")) {}

void QmlWertFeld::setValue(const QVariant& value) {
    QVariant neu;
    try {
        neu = InTyp(value, valueType_);
    } catch (const Failure& f) {
        qmlWarning(this) << "WertFeld: " << value.toString() << " is no "
                         << QMetaEnum::fromType<ValueType>().valueToKey(valueType_) << " ("
                         << QString::fromStdString(f.Description()) << ")";
        return;
    }
    if (Gleich(neu, value_)) {
        return;
    }
    value_ = neu;
    emit valueChanged();
    emit textChanged();
}

void QmlWertFeld::setValueType(ValueType type) {
    if (type == valueType_) {
        return;
    }
    valueType_ = type;
    emit valueTypeChanged();
    setValue(value_);
}

void QmlWertFeld::setDecPoint(int decPoint) {
    if (decPoint != decPoint_) {
        decPoint_ = decPoint;
        emit decPointChanged();
        emit textChanged();
    }
}

void QmlWertFeld::setLimitMin(const QVariant& limit) {
    if (!Gleich(limit, limitMin_)) {
        limitMin_ = limit;
        emit limitMinChanged();
    }
}

void QmlWertFeld::setLimitMax(const QVariant& limit) {
    if (!Gleich(limit, limitMax_)) {
        limitMax_ = limit;
        emit limitMaxChanged();
    }
}

void QmlWertFeld::setBackColor(const QColor& colour) {
    Setze(*this, backColor_, colour, &QmlWertFeld::backColorChanged);
}

void QmlWertFeld::setBackColorDisabled(const QColor& colour) {
    Setze(*this, backColorDisabled_, colour, &QmlWertFeld::backColorDisabledChanged);
}

void QmlWertFeld::setForeColor(const QColor& colour) {
    Setze(*this, foreColor_, colour, &QmlWertFeld::foreColorChanged);
}

void QmlWertFeld::setTypeName(const QString& name) {
    Setze(*this, typeName_, name, &QmlWertFeld::typeNameChanged);
}

QString QmlWertFeld::text() const {
    try {
        const Variant wert = FromQt(value_);
        if (wert.Type() == VarType::String) {
            return QString::fromStdString(wert.AsString());
        }
        if (!wert.IsNumeric()) {
            return {};
        }
        const std::string separator = QtDecimalSeparator();
        const double x = UnscaledNumber(wert, decPoint_, separator);
        QString text = QString::number(x, 'f', std::max(decPoint_, 0));
        return text.replace(u'.', QString::fromStdString(separator));
    } catch (const Failure&) {
        return {};
    }
}

}  // namespace kelvo::quick
