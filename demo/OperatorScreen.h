#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "ErrorReports.h"
#include "FieldTile.h"
#include "HostParameters.h"
#include "KelvoEingabemaskeQt.h"
#include "LockSwitch.h"
#include "Style.h"

namespace kelvo::demo {

// The machine's parameter screen: labelled value fields in groups, the switch that locks entry,
// the log of error reports, and the keypad that opens beside a touched field.
class OperatorScreen : public QWidget {
    Q_OBJECT

  public:
    // Without a message box of the host's, the keypad tells picture failures in a QMessageBox.
    OperatorScreen(int width, HostParameters& parameters, ErrorReports& reports,
                   std::shared_ptr<MessageBox> messages = {}, QWidget* parent = nullptr);

    const std::vector<FieldTile*>& tiles() const { return tiles_; }
    FieldTile* tile(const std::string& label) const;
    LockSwitch& lockSwitch() const { return *lock_; }
    // The decimal separator the keypad types, which the fields show too.
    const std::string& separator() const { return separator_; }
    // The keypad of the entry that is open, or none.
    KelvoEingabemaskeQt* openKeypad() const { return active_ ? keypad_ : nullptr; }

  signals:
    // "EingabeAenderung" or "EingabeFertig", as the keypad raised it.
    void keypadEvent(const QString& event);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* makeFieldColumns();
    QWidget* makeSidePanel(ErrorReports& reports);
    KelvoEingabemaskeQt& keypadFor(const FieldTile& tile);
    void open(FieldTile& tile);
    void finished();
    void place(KelvoEingabemaskeQt& keypad, const FieldTile& tile);
    void lockChanged(bool locked);
    QString footerStatus() const;

    Scale scale_;
    HostParameters& parameters_;
    std::shared_ptr<MessageBox> messages_;
    std::string separator_;
    // A keypad colours every field through BackColorDisabled once it was bound to a field of
    // type KTRVAROUT or KTRVARIN, so those fields have a keypad of their own. Each is made when
    // first needed: a keypad's timer ticks once soon after its creation and, finding no field
    // bound, reports it, unless an activation stops the timer first.
    KelvoEingabemaskeQt* plainKeypad_ = nullptr;
    KelvoEingabemaskeQt* disabledColourKeypad_ = nullptr;
    std::vector<FieldTile*> tiles_;
    FieldTile* active_ = nullptr;
    KelvoEingabemaskeQt* keypad_ = nullptr;  // the one of the open entry
    LockSwitch* lock_ = nullptr;
    QTimer clock_;
};

}  // namespace kelvo::demo
