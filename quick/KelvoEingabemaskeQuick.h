#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <memory>

#include "platform/Dispatch.h"
#include "platform/Export.h"
#include "platform/Services.h"

namespace kelvo {
class KelvoEingabemaske;
namespace qt {
class PaintedKeypad;
}
}  // namespace kelvo

// The keypad as a Qt Quick item, Eingabemaske in the QML module Kelvo.Eingabemaske. A screen
// places it, binds one of its value fields to `variable` (any QObject with the properties value,
// decPoint, limitMin, limitMax, backColor, backColorDisabled and foreColor, such as a WertFeld),
// opens it with `start: true` and shows it; eingabeFertig tells that the entry is over,
// eingabeAenderung that a changed value was written into the field.
//
// The keypad is made when the QML around it is complete, so the services and parameters a screen
// sets up in its Component.onCompleted are those it is made with. Its implicit size is its size at
// the host's resolution; `aufloesung` (800, 1024 or 1280) lays it out at another, for previews.
//
// Input: one pointer at a time, mouse or touch, with the key that got the press keeping it until
// the release. While an entry is open and shown the keypad reads the physical keyboard of its
// window and leaves Qt Quick's focus where it is; a host item that takes text input and holds the
// active focus keeps its keys.
//
// Handlers of the signals, the field's change signals and the services may do anything with the
// item, deleting it included: the keypad finishes the operation that called them first.
class KELVO_EXPORT KelvoEingabemaskeQuick : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QObject* variable READ variable WRITE setVariable NOTIFY variableChanged)
    Q_PROPERTY(int aufloesung READ aufloesung WRITE setAufloesung NOTIFY aufloesungChanged)

  public:
    explicit KelvoEingabemaskeQuick(QQuickItem* parent = nullptr);
    ~KelvoEingabemaskeQuick() override;

    bool start() const;
    void setStart(bool start);
    // The field bound now: the one set, until the keypad lets go of it (OK, ESC, start false).
    QObject* variable() const;
    void setVariable(QObject* field);
    // A field of any kind for C++ hosts; `variable` then reads null.
    void setFeld(std::shared_ptr<kelvo::Dispatch> field);
    int aufloesung() const;
    // 0 (the default) takes the host's parameter "parameter<.aufloesung>".
    void setAufloesung(int breite);

    // The decimal separator the keypad types.
    Q_INVOKABLE QString kommaZeichen() const;

    // Where a key lies in the item, by the keypad's own name of it ("Taste7", "TastePunkt",
    // "TasteOk", "ESC", "Plus1") or by what an operator reads on it ("7", "OK"); empty for none.
    // For tests and tools that tap the keypad as an operator does.
    Q_INVOKABLE QRectF taste(const QString& name) const;

    // Failures to load the keypad's pictures are told in a modal dialog over the item's window,
    // or in the given box (tests and hosts that must not block give their own). Takes effect
    // for a keypad not yet made.
    void setMessageBox(std::shared_ptr<kelvo::MessageBox> messages);

    // The keypad itself, for hosts that read its state; made on first use.
    kelvo::KelvoEingabemaske& maske();

    // The item's own part, known inside the library only.
    class Private;

  signals:
    void eingabeAenderung();
    void eingabeFertig();
    void startChanged();
    void variableChanged();
    void aufloesungChanged();

  protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* alt, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& neu, const QRectF& alt) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

  private:
    bool Taste(QKeyEvent& event);

    friend class Private;
    std::unique_ptr<Private> d;
};
