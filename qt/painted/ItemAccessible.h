#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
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
// as name, value and text; the warning picture is a graphic named "Entry locked". Each child's
// description says what it does ("Digit 7", "Commits the value"); it shows only while its keypad
// shows. The text kDesignName is its design name ("Taste7", "Ausgabe"), which tells the children
// apart for test tools however the keypad is captioned.
//
// It is valid while the keypad and its host stand; the keypad deletes it when it goes.
class ItemAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleTextInterface {
  public:
    static constexpr auto kDesignName = QAccessible::UserText;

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

    // A label's caption as text that a reader reads, selects nothing of and cannot change.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QString Caption() const;

    std::weak_ptr<painted::PaintedBackend> backend_;
    std::weak_ptr<HostBridge> bridge_;
    std::weak_ptr<painted::PaintedItem> item_;
    QPointer<QObject> host_;
};

}  // namespace kelvo::qt
