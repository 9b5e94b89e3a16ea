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
namespace qt {
class QtBackend;
}
}  // namespace kelvo

// The keypad as a Qt widget. A host places it on a screen, binds one of its value fields with
// setVariable, opens it with setStart(true) and then shows it; eingabeFertig tells that the entry
// is over, eingabeAenderung that a changed value was written into the field.
//
// Slots connected to the signals may do anything with the keypad, deleteLater() included: the
// keypad finishes the operation that raised the signal first.
class KELVO_EXPORT KelvoEingabemaskeQt : public QWidget {
    Q_OBJECT

  public:
    // Failures to load the keypad's pictures are told to the operator in a modal QMessageBox,
    // or in the given message box (tests and hosts that must not block give their own).
    explicit KelvoEingabemaskeQt(QWidget* parent = nullptr,
                                 std::shared_ptr<kelvo::MessageBox> messages = {});
    ~KelvoEingabemaskeQt() override;

    void setVariable(std::shared_ptr<kelvo::Dispatch> field);
    std::shared_ptr<kelvo::Dispatch> variable() const;
    void setStart(bool start);
    bool start() const;
    QString kommaZeichen() const;
    // Draws the keypad's raised frame between two corners, in twips.
    void rahmen(kelvo::Variant& x1, kelvo::Variant& y1, kelvo::Variant& x2, int16_t& y2);

    // The keypad as the core's hosts know it.
    kelvo::KelvoEingabemaske& maske() const { return *maske_; }

    QSize sizeHint() const override;

  signals:
    void eingabeFertig();
    void eingabeAenderung();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::shared_ptr<kelvo::qt::QtBackend> backend_;
    std::unique_ptr<kelvo::KelvoEingabemaske> maske_;
    bool pressed_ = false;  // a press on the surface itself, waiting for its release
};
