#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>

namespace kelvo::test {

// A host model with one property of each type the adapter maps, as a Widgets host writes it.
class Modell : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint16 kurz MEMBER kurz)
    Q_PROPERTY(int lang MEMBER lang)
    Q_PROPERTY(float einfach MEMBER einfach)
    Q_PROPERTY(double doppelt MEMBER doppelt)
    Q_PROPERTY(quint8 oktett MEMBER oktett)
    Q_PROPERTY(bool schalter MEMBER schalter)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor farbe MEMBER farbe)
    Q_PROPERTY(QVariant beliebig MEMBER beliebig)
    Q_PROPERTY(uint ohneVorzeichen MEMBER ohneVorzeichen)
    Q_PROPERTY(qint64 weit MEMBER weit)
    Q_PROPERTY(int nurLesen READ nurLesen CONSTANT)
    Q_PROPERTY(QPoint punkt MEMBER punkt)

  public:
    int nurLesen() const { return 7; }

    qint16 kurz = 0;
    int lang = 0;
    float einfach = 0;
    double doppelt = 0;
    quint8 oktett = 0;
    bool schalter = false;
    QString text;
    QColor farbe;
    QVariant beliebig;
    uint ohneVorzeichen = 0;
    qint64 weit = 0;
    QPoint punkt;
};

// A value field as a QObject: the members the keypad binds to but `value`, which each kind of
// field below adds in its own type.
class FeldBasis : public QObject {
    Q_OBJECT
    Q_PROPERTY(int decPoint MEMBER decPoint)
    Q_PROPERTY(QVariant limitMin MEMBER limitMin)
    Q_PROPERTY(QVariant limitMax MEMBER limitMax)
    Q_PROPERTY(int backColor MEMBER backColor)
    Q_PROPERTY(int backColorDisabled MEMBER backColorDisabled)
    Q_PROPERTY(QColor foreColor MEMBER foreColor)

  public:
    int decPoint = 0;
    QVariant limitMin;
    QVariant limitMax;
    int backColor = 0;
    int backColorDisabled = 0;
    QColor foreColor;
};

class FeldI2 : public FeldBasis {
    Q_OBJECT
    Q_PROPERTY(qint16 value MEMBER value)

  public:
    qint16 value = 0;
};

class FeldI4 : public FeldBasis {
    Q_OBJECT
    Q_PROPERTY(int value MEMBER value)

  public:
    int value = 0;
};

class FeldR8 : public FeldBasis {
    Q_OBJECT
    Q_PROPERTY(double value MEMBER value)

  public:
    double value = 0;
};

}  // namespace kelvo::test
