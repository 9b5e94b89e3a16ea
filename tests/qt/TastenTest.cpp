#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "QtPrueffeld.h"
#include "painted/VirtualKeys.h"
#include "platform/KeyCodes.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

using Tasten = QtPrueffeld;

// A key event as the window system sends it, with or without the auto-repeat flag.
void Sende(QWidget& an, QEvent::Type art, Qt::Key taste, bool wiederholt) {
    QKeyEvent e(art, taste, Qt::NoModifier, QString(), wiederholt);
    QApplication::sendEvent(&an, &e);
    Nachgereicht();
}

TEST_F(Tasten, ZiffernDerTastaturUndEnterSchreibenDenWertZurueck) {
    Erzeuge();
    auto feld = Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));

    QTest::keyClick(maske, Qt::Key_1);
    Nachgereicht();
    QTest::keyClick(maske, Qt::Key_2, Qt::KeypadModifier);
    Nachgereicht();
    QTest::keyClick(maske, Qt::Key_7, Qt::KeypadModifier);
    Nachgereicht();
    EXPECT_EQ(Anzeige(), "127.");
    QTest::keyClick(maske, Qt::Key_Enter, Qt::KeypadModifier);
    Nachgereicht();

    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{12700}));
    EXPECT_EQ(signale, (std::vector<std::string>{"Aenderung", "Fertig"}));
}

// KP_1, KP_Decimal, KP_5 with NumLock on, and the same with KP_Separator.
TEST_F(Tasten, DieDezimaltasteDesZiffernblocksTipptDenTrenner) {
    for (const Qt::Key trenner : {Qt::Key_Period, Qt::Key_Comma}) {
        Erzeuge();
        Oeffne(Variant(int32_t{0}), Variant(int16_t{1}), Variant(0), Variant(99));
        QTest::keyClick(maske, Qt::Key_1, Qt::KeypadModifier);
        Nachgereicht();
        QTest::keyClick(maske, trenner, Qt::KeypadModifier);
        Nachgereicht();
        QTest::keyClick(maske, Qt::Key_5, Qt::KeypadModifier);
        Nachgereicht();
        EXPECT_EQ(Anzeige(), "1.5") << trenner;
    }
}

TEST_F(Tasten, TastenOhneBedeutungAendernNichts) {
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
    };
    const Fall faelle[] = {
        {Qt::Key_Plus, Qt::KeypadModifier}, {Qt::Key_Minus, Qt::KeypadModifier},
        {Qt::Key_Minus, Qt::NoModifier},    {Qt::Key_Delete, Qt::KeypadModifier},
        {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_A, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Space, Qt::NoModifier},
    };
    for (const Fall& f : faelle) {
        Erzeuge();
        Oeffne(Variant(int32_t{-150}), Variant(int16_t{1}), Variant(-99), Variant(99));
        QTest::keyClick(maske, f.taste, f.umschalt);
        Nachgereicht();
        EXPECT_EQ(Anzeige(), "-15.0") << f.taste;
        EXPECT_TRUE(signale.empty()) << f.taste;
    }
}

TEST_F(Tasten, EinGehaltenerPfeilZaehltMitEinemStartUndEinemStopp) {
    Erzeuge();
    Oeffne(Variant(int32_t{1000}), Variant(int16_t{2}), Variant(0), Variant(999));
    QWidget& ok = *maske;
    const auto* zeit = maske->findChild<QTimer*>("Zaehlintervall");

    Sende(ok, QEvent::KeyPress, Qt::Key_Down, false);
    ASSERT_TRUE(Warte([&] { return Anzeige() == "9.99"; }));
    ASSERT_EQ(zeit->interval(), 1001);
    // What the keyboard sends while the key is held.
    for (int i = 0; i < 5; ++i) {
        Sende(ok, QEvent::KeyRelease, Qt::Key_Down, true);
        Sende(ok, QEvent::KeyPress, Qt::Key_Down, true);
    }
    EXPECT_EQ(Pruefzugang::Von(maske->maske()).State().ZaehlenMinus, kTrue);
    EXPECT_EQ(zeit->interval(), 1001);
    EXPECT_TRUE(zeit->isActive());

    Sende(ok, QEvent::KeyRelease, Qt::Key_Down, false);
    EXPECT_EQ(Pruefzugang::Von(maske->maske()).State().ZaehlenMinus, kFalse);
    EXPECT_FALSE(zeit->isActive());
    EXPECT_EQ(Anzeige(), "9.99");
}

TEST(VirtuelleTastencodes, QtTastenWerdenZuDenCodesDerWindowsTastatur) {
    struct Fall {
        int taste;
        Qt::KeyboardModifiers umschalt;
        int16_t code;
    };
    const auto block = Qt::KeypadModifier;
    const Fall faelle[] = {
        {Qt::Key_Return, {}, 13},    {Qt::Key_Enter, block, 13},
        {Qt::Key_Escape, {}, 27},    {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},         {Qt::Key_7, Qt::ShiftModifier, 55},
        {Qt::Key_0, block, 96},      {Qt::Key_7, block, 103},
        {Qt::Key_9, block, 105},     {Qt::Key_Comma, {}, 188},
        {Qt::Key_Period, {}, 190},   {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Insert, {}, 45},    {Qt::Key_Insert, block, 45},
        {Qt::Key_Execute, {}, 43},   {Qt::Key_Up, {}, 38},
        {Qt::Key_Down, {}, 40},      {Qt::Key_Plus, block, 107},
        {Qt::Key_Minus, block, 109}, {Qt::Key_Minus, {}, 189},
        {Qt::Key_Plus, {}, 187},     {Qt::Key_Period, block, 190},
        {Qt::Key_Comma, block, 188}, {Qt::Key_Delete, {}, 46},
        {Qt::Key_Tab, {}, 9},        {Qt::Key_A, {}, 65},
        {Qt::Key_F1, {}, 112},       {Qt::Key_Launch0, {}, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(qt::VirtualKey(f.taste, f.umschalt), f.code) << std::hex << f.taste;
    }
    EXPECT_EQ(qt::ShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(qt::ShiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

// The digit row read by its physical key: the scan code of the key 7 is the Linux input code 8,
// or 16 as an X key code.
TEST(VirtuelleTastencodes, ZiffernreiheNachDerTasteUndSonstNachDemZeichen) {
    struct Fall {
        const char* was;
        int taste;
        Qt::KeyboardModifiers umschalt;
        quint32 scanCode;
        qt::ScanCodes herkunft;
        int16_t code;
    };
    const Fall faelle[] = {
        {"Shift+7 on X", Qt::Key_Ampersand, Qt::ShiftModifier, 16, qt::ScanCodes::X11, 55},
        {"Shift+7 German, X", Qt::Key_Slash, Qt::ShiftModifier, 16, qt::ScanCodes::X11, 55},
        {"AZERTY 7 on X", Qt::Key_Egrave, {}, 16, qt::ScanCodes::X11, 55},
        {"AZERTY 0 on X", Qt::Key_Agrave, {}, 19, qt::ScanCodes::X11, key::kDigit0},
        {"AZERTY 1 on X", Qt::Key_Ampersand, {}, 10, qt::ScanCodes::X11, 49},
        {"Shift+7 evdev", Qt::Key_Ampersand, Qt::ShiftModifier, 8, qt::ScanCodes::Evdev, 55},
        {"0 evdev", Qt::Key_0, {}, 11, qt::ScanCodes::Evdev, key::kDigit0},
        {"Escape on X", Qt::Key_Escape, {}, 9, qt::ScanCodes::X11, key::kEscape},
        {"block 7 on X", Qt::Key_7, Qt::KeypadModifier, 79, qt::ScanCodes::X11, 103},
        {"no scan codes", Qt::Key_Ampersand, Qt::ShiftModifier, 16, qt::ScanCodes::None, 0},
        {"no scan codes, 7", Qt::Key_7, {}, 0, qt::ScanCodes::None, 55},
        {"Q after the row", Qt::Key_Q, {}, 24, qt::ScanCodes::X11, 81},
        // The numeric block's decimal key, Linux input code 83: KP_Decimal on a US layout,
        // KP_Separator on a German one, KP_Delete with NumLock off.
        {"KP_Decimal on X", Qt::Key_Period, Qt::KeypadModifier, 91, qt::ScanCodes::X11, 190},
        {"KP_Separator on X", Qt::Key_Comma, Qt::KeypadModifier, 91, qt::ScanCodes::X11, 188},
        {"KP_Delete on X", Qt::Key_Delete, Qt::KeypadModifier, 91, qt::ScanCodes::X11, 46},
        {"KP_Decimal evdev", Qt::Key_Period, Qt::KeypadModifier, 83, qt::ScanCodes::Evdev, 190},
        // The block's own comma key of a Brazilian keyboard, Linux input code 121.
        {"KP_Separator key on X", Qt::Key_Comma, Qt::KeypadModifier, 129, qt::ScanCodes::X11, 188},
    };
    for (const Fall& f : faelle) {
        const QKeyEvent e(QEvent::KeyPress, f.taste, f.umschalt, f.scanCode, 0, 0);
        EXPECT_EQ(qt::VirtualKey(e, f.herkunft), f.code) << f.was;
    }
    EXPECT_EQ(qt::ScanCodesOf("xcb"), qt::ScanCodes::X11);
    EXPECT_EQ(qt::ScanCodesOf("wayland-egl"), qt::ScanCodes::X11);
    EXPECT_EQ(qt::ScanCodesOf("linuxfb"), qt::ScanCodes::Evdev);
    EXPECT_EQ(qt::ScanCodesOf("eglfs"), qt::ScanCodes::Evdev);
    EXPECT_EQ(qt::ScanCodesOf("offscreen"), qt::ScanCodes::None);
}

}  // namespace
}  // namespace kelvo::test
