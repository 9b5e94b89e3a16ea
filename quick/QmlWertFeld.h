#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/Export.h"

namespace kelvo::quick {

// The ready value field of QML screens, WertFeld: the members the keypad binds to, each with its
// change signal, so that a screen binds its Text to `field.text` or `field.value`. The value
// keeps the type given by `valueType`, the way a controller's variable keeps its own.
class KELVO_EXPORT QmlWertFeld : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WertFeld)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(ValueType valueType READ valueType WRITE setValueType NOTIFY valueTypeChanged)
    Q_PROPERTY(int decPoint READ decPoint WRITE setDecPoint NOTIFY decPointChanged)
    Q_PROPERTY(QVariant limitMin READ limitMin WRITE setLimitMin NOTIFY limitMinChanged)
    Q_PROPERTY(QVariant limitMax READ limitMax WRITE setLimitMax NOTIFY limitMaxChanged)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(QColor backColorDisabled READ backColorDisabled WRITE setBackColorDisabled NOTIFY
                   backColorDisabledChanged)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY typeNameChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

  public:
    // The type the value is held in: Any keeps whatever type it is given.
    enum ValueType { Any, Int16, Int32, Single, Double, Byte, Text };
    Q_ENUM(ValueType)

    explicit QmlWertFeld(QObject* parent = nullptr);

    QVariant value() const { return value_; }
    // A value that cannot take the field's type is refused with a warning; the old one stays.
    void setValue(const QVariant& value);
    ValueType valueType() const { return valueType_; }
    void setValueType(ValueType type);
    int decPoint() const { return decPoint_; }
    void setDecPoint(int decPoint);
    QVariant limitMin() const { return limitMin_; }
    void setLimitMin(const QVariant& limit);
    QVariant limitMax() const { return limitMax_; }
    void setLimitMax(const QVariant& limit);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);
    QColor backColorDisabled() const { return backColorDisabled_; }
    void setBackColorDisabled(const QColor& colour);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& colour);
    QString typeName() const { return typeName_; }
    void setTypeName(const QString& name);

    // The value as the operator reads it: 16- and 32-bit integers scaled back by the decimals,
    // every number shown with the field's decimals and the locale's separator.
    QString text() const;

  signals:
    void valueChanged();
    void valueTypeChanged();
    void decPointChanged();
    void limitMinChanged();
    void limitMaxChanged();
    void backColorChanged();
    void backColorDisabledChanged();
    void foreColorChanged();
    void typeNameChanged();
    void textChanged();

  private:
    QVariant value_;
    ValueType valueType_ = Any;
    int decPoint_ = 0;
    QVariant limitMin_;
    QVariant limitMax_;
    QColor backColor_;
    QColor backColorDisabled_;
    QColor foreColor_;
    QString typeName_;
};

}  // namespace kelvo::quick
