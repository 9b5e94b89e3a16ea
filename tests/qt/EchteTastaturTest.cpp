#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// On a real X server, whose key events carry the X key code of the physical key.
class EchteTastatur : public QtPrueffeld {
  protected:
    void SetUp() override {
        QtPrueffeld::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        schirm.resize(500, 700);
        // A field that shows a value and takes no text: the keypad reads the keys.
        hostFeld = new QLineEdit(&schirm);
        hostFeld->setReadOnly(true);
        hostFeld->move(300, 10);
        Erzeuge(1024, &schirm);
        maske->move(0, 40);
        maske->hide();
        schirm.show();
        // Xvfb has no window manager to make the window active; the keys go to the field.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&schirm));
        hostFeld->setFocus();
        Oeffne(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(99999));
    }
    // A key as the X server delivers it to the focused widget: symbol and physical key.
    void Taste(int symbol, Qt::KeyboardModifiers umschalt, quint32 xKeyCode, const QString& text) {
        for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(art, symbol, umschalt, xKeyCode, 0, 0, text);
            QApplication::sendEvent(hostFeld, &e);
        }
        Nachgereicht();
    }

    QWidget schirm;
    QLineEdit* hostFeld = nullptr;
};

// An editable text field of the host that has the focus keeps its keys; the keypad takes them
// again once the field is read-only.
TEST_F(EchteTastatur, EinEditierbaresTextfeldDesHostsBehaeltSeineTasten) {
    hostFeld->setReadOnly(false);
    Taste(Qt::Key_4, {}, 13, "4");
    EXPECT_EQ(hostFeld->text(), "4");
    EXPECT_EQ(Anzeige(), "0");

    hostFeld->setReadOnly(true);
    Taste(Qt::Key_5, {}, 14, "5");
    EXPECT_EQ(hostFeld->text(), "4");
    EXPECT_EQ(Anzeige(), "5");
}

// X key code 16 is the key 7 of the digit row (Linux input code 8), on any layout.
TEST_F(EchteTastatur, ShiftUndSiebenTipptEineSieben) {
    Taste(Qt::Key_Ampersand, Qt::ShiftModifier, 16, "&");
    EXPECT_EQ(Anzeige(), "7");
    EXPECT_EQ(hostFeld->text(), "");
}

TEST_F(EchteTastatur, DieZiffernreiheEinerFranzoesischenBelegungTipptZiffern) {
    Taste(Qt::Key_Ampersand, {}, 10, "&");
    Taste(Qt::Key_Eacute, {}, 11, QString(QChar(0xE9)));
    Taste(Qt::Key_Agrave, {}, 19, QString(QChar(0xE0)));
    EXPECT_EQ(Anzeige(), "120");
}

// The numeric block's keys and the other keys go by their symbol.
TEST_F(EchteTastatur, DerZiffernblockUndDieUebrigenTastenGehenNachDemZeichen) {
    Taste(Qt::Key_4, Qt::KeypadModifier, 83, "4");
    Taste(Qt::Key_Backspace, {}, 22, QString());
    Taste(Qt::Key_9, Qt::KeypadModifier, 81, "9");
    EXPECT_EQ(Anzeige(), "9");
}

// The numeric block's decimal key, X key code 91: KP_Decimal on a US layout, KP_Separator on a
// German one; either types the separator.
TEST_F(EchteTastatur, DieDezimaltasteDesZiffernblocksTipptDenTrenner) {
    for (const auto& [symbol, text] : {std::pair{Qt::Key_Period, "."}, {Qt::Key_Comma, ","}}) {
        Oeffne(Variant(int32_t{0}), Variant(int16_t{1}), Variant(0), Variant(99));
        Taste(Qt::Key_1, Qt::KeypadModifier, 87, "1");
        Taste(symbol, Qt::KeypadModifier, 91, text);
        Taste(Qt::Key_5, Qt::KeypadModifier, 84, "5");
        EXPECT_EQ(Anzeige(), "1.5") << text;
        EXPECT_EQ(hostFeld->text(), "");
    }
}

}  // namespace
}  // namespace kelvo::test
