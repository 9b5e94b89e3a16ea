#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "platform/Export.h"

class QQmlEngine;
class QJSEngine;

namespace kelvo::quick {

struct DienstStand;

// The keypad's host services for QML screens, the singleton Dienste: the ready path service
// under `bilder` (the installed pictures unless set), the parameter table `parameter` (or read
// from `parameterDatei`), and an error log whose lines arrive as `gemeldet` and stay in
// `protokoll`. It registers its services for every keypad of the process when it is made, and the
// keypads read its properties when they ask, so a change applies at once: a lock switch bound to
// a parameter locks the next entry. The resolution is read when a keypad is made.
class KELVO_EXPORT QmlDienste : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dienste)
    QML_SINGLETON
    Q_PROPERTY(QString bilder READ bilder WRITE setBilder NOTIFY bilderChanged)
    Q_PROPERTY(QVariantMap parameter READ parameter WRITE setParameter NOTIFY parameterChanged)
    Q_PROPERTY(QString parameterDatei READ parameterDatei WRITE setParameterDatei NOTIFY
                   parameterDateiChanged)
    Q_PROPERTY(QStringList protokoll READ protokoll NOTIFY protokollChanged)

  public:
    // The most recent report lines `protokoll` keeps; older ones go.
    static constexpr int kProtokollZeilen = 200;

    explicit QmlDienste(QObject* parent = nullptr);
    ~QmlDienste() override;

    static QmlDienste* create(QQmlEngine* qml, QJSEngine* js);

    QString bilder() const;
    void setBilder(const QString& verzeichnis);
    QVariantMap parameter() const { return parameter_; }
    void setParameter(const QVariantMap& parameter);
    QString parameterDatei() const { return parameterDatei_; }
    // Reads the "name=value" lines into `parameter`; a file that cannot be read leaves the
    // parameters as they were, with a warning.
    void setParameterDatei(const QString& datei);
    QStringList protokoll() const { return protokoll_; }

    // The pictures where the installation put them, beside the library.
    static QString InstallierteBilder();

    // For C++ hosts that register services of their own with the keypad's core: no Dienste
    // singleton then registers its own over them.
    static void EigeneDiensteDesHosts();

  signals:
    void bilderChanged();
    void parameterChanged();
    void parameterDateiChanged();
    void protokollChanged();
    // One error report, as the error service writes it.
    void gemeldet(const QString& zeile);

  private:
    void Melde(const QString& zeile);

    std::shared_ptr<DienstStand> stand_;
    QVariantMap parameter_;
    QString parameterDatei_;
    QStringList protokoll_;
};

}  // namespace kelvo::quick
