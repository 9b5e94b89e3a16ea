#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/Dispatch.h"
#include "platform/Export.h"
#include "platform/Services.h"
#include "platform/Variant.h"

namespace kelvo {
class KelvoEingabemaske;
}  // namespace kelvo

// The keypad as a Qt widget. A host places it on a screen, binds one of its value fields with
// setVariable, opens it with setStart(true) and then shows it; eingabeFertig tells that the entry
// is over, eingabeAenderung that a changed value was written into the field.
//
// The keypad paints its keys itself and never takes Qt's focus: the host's widgets keep it, and
// a host button tapped beside an open keypad works as always. While an entry is open and the
// keypad shown, it reads the keys typed in its window. It takes touch as touch, one finger at a
// time: a second finger is ignored while the first is down. A touch acts when the event loop next
// comes round, after Qt has delivered it to every widget under a finger, so that a slot may
// delete any widget that holds a finger.
//
// Slots connected to the signals, the bound field and the host services may do anything with
// the keypad, delete and deleteLater() included: the keypad finishes the operation first and
// touches the widget no more once it is deleted.
class KELVO_EXPORT KelvoEingabemaskeQt : public QWidget {
    Q_OBJECT
    // Whether an entry is open; the host opens one on the bound field.
    Q_PROPERTY(bool start READ start WRITE setStart NOTIFY startChanged DESIGNABLE false)
    // The screen width the keypad is laid out for: 800, 1024 or 1280. At run time the host
    // parameter "parameter<.aufloesung>" decides it; in Qt Designer this property chooses the
    // width the form shows, and it stays out of the form.
    Q_PROPERTY(
        int aufloesung READ aufloesung WRITE setAufloesung NOTIFY aufloesungChanged STORED false)

  public:
    // Failures to load the keypad's pictures are told to the operator in a modal QMessageBox,
    // or in the given message box (tests and hosts that must not block give their own).
    explicit KelvoEingabemaskeQt(QWidget* parent = nullptr,
                                 std::shared_ptr<kelvo::MessageBox> messages = {});
    ~KelvoEingabemaskeQt() override;

    // The keypad as a form editor shows it: untouched, as opened on a field, never in a warning
    // state, at the width of `aufloesung`, and taking no input.
    static KelvoEingabemaskeQt* forDesigner(QWidget* parent,
                                            std::shared_ptr<kelvo::MessageBox> messages);

    void setVariable(std::shared_ptr<kelvo::Dispatch> field);
    std::shared_ptr<kelvo::Dispatch> variable() const;
    void setStart(bool start);
    bool start() const;
    int aufloesung() const;
    // Lays the keypad out anew for the width, in Qt Designer only; elsewhere it changes nothing.
    void setAufloesung(int breite);
    QString kommaZeichen() const;
    // Draws the keypad's raised frame between two corners, in twips.
    void rahmen(kelvo::Variant& x1, kelvo::Variant& y1, kelvo::Variant& x2, int16_t& y2);

    // The keypad as the core's hosts know it.
    kelvo::KelvoEingabemaske& maske() const;

    QSize sizeHint() const override;

    // What stands behind the widget, for the library's own programs and tests.
    struct Inside;

  signals:
    void eingabeFertig();
    void eingabeAenderung();
    void startChanged(bool start);
    void aufloesungChanged(int breite);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    class Accessible;  // what assistive technology sees of it
    class Private;
    KelvoEingabemaskeQt(QWidget* parent, std::shared_ptr<kelvo::MessageBox> messages,
                        bool designTime);

    std::unique_ptr<Private> d_;
};
