#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>
#include <memory>

namespace kelvo::painted {
class PaintedBackend;
class PaintedItem;
}  // namespace kelvo::painted

namespace kelvo::qt {

class HostBridge;

// A child of the painted keypad as assistive technology and GUI test tools see it: a key is a
// button named by its caption ("OK", "ESC" and "Delete" for the keys that show a picture or a
// symbol), with its enabled state and a press action; a label is static text with its caption
// as name and value; the warning picture is a graphic. Every child's description is its design
// name ("Taste7", "Ausgabe"), which tells them apart however the keypad is captioned.
//
// It is valid while the keypad and its host stand; the keypad deletes it when it goes.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ItemAccessible(std::weak_ptr<painted::PaintedBackend> backend, std::weak_ptr<HostBridge> bridge,
                   std::weak_ptr<painted::PaintedItem> item, QObject& host);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::weak_ptr<painted::PaintedBackend> backend_;
    std::weak_ptr<HostBridge> bridge_;
    std::weak_ptr<painted::PaintedItem> item_;
    QPointer<QObject> host_;
};

}  // namespace kelvo::qt
