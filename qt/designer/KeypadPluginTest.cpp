#include <gtest/gtest.h>

#include <QImage>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "KelvoEingabemaskeQt.h"

namespace {

// The plugin as Designer meets it: loaded from its file and asked through its interface.
class DesignerPlugin : public ::testing::Test {
  protected:
    void SetUp() override {
        loader_.setFileName(QStringLiteral(KELVO_DESIGNER_PLUGIN));
        ASSERT_TRUE(loader_.load()) << loader_.errorString().toStdString();
        plugin_ = qobject_cast<QDesignerCustomWidgetInterface*>(loader_.instance());
        ASSERT_NE(plugin_, nullptr);
    }

    // The size the widget box gives a new keypad on a form.
    QSize FormSize() const {
        const QString xml = plugin_->domXml();
        const auto width = QRegularExpression("<width>(\\d+)</width>").match(xml);
        const auto height = QRegularExpression("<height>(\\d+)</height>").match(xml);
        if (!width.hasMatch() || !height.hasMatch()) {
            return {};
        }
        return {width.captured(1).toInt(), height.captured(1).toInt()};
    }

    QPluginLoader loader_;
    QDesignerCustomWidgetInterface* plugin_ = nullptr;
};

TEST_F(DesignerPlugin, OffersTheKeypadUnderHmiWithItsIcon) {
    EXPECT_EQ(plugin_->group(), "HMI");
    EXPECT_EQ(plugin_->name(), "KelvoEingabemaskeQt");
    EXPECT_FALSE(plugin_->icon().isNull());
    EXPECT_FALSE(plugin_->isContainer());
    EXPECT_TRUE(plugin_->domXml().contains("class=\"KelvoEingabemaskeQt\""));
}

// uic writes the include file into the form's code, so it must be a header the library installs.
TEST_F(DesignerPlugin, IncludeFileIsThePublicHeaderOfTheWidget) {
    const QStringList publicHeaders = QStringLiteral(KELVO_QT_HEADERS).split('|');
    EXPECT_TRUE(
        publicHeaders.contains(QStringLiteral(KELVO_QT_HEADER_DIR "/") + plugin_->includeFile()))
        << plugin_->includeFile().toStdString();
}

TEST_F(DesignerPlugin, CreatesTheKeypadOnTheFormAtItsDesignSize) {
    QWidget form;
    QWidget* widget = plugin_->createWidget(&form);
    auto* keypad = qobject_cast<KelvoEingabemaskeQt*>(widget);
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->parentWidget(), &form);
    // The design screen is 1280 pixels wide at 15 twips per pixel; the keypad is 4125 twips wide.
    EXPECT_EQ(keypad->sizeHint().width(), 275);
    EXPECT_EQ(FormSize(), keypad->sizeHint());
}

// Pictures that will not load are no reason to stop a test.
class StilleMeldung : public kelvo::MessageBox {
  public:
    void Show(const std::string&) override {}
};

// The colours of a picture of the keypad that tell its state.
struct Farben {
    int cyan = 0;
    int rot = 0;
    int gelb = 0;
};

Farben Zaehle(const QImage& bild) {
    Farben f;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            f.cyan += p == qRgb(0, 255, 255) ? 1 : 0;
            f.rot += p == qRgb(255, 0, 0) ? 1 : 0;
            f.gelb += p == qRgb(255, 255, 0) ? 1 : 0;
        }
    }
    return f;
}

// Designer shows the keypad as an operator first sees it: the value untouched on cyan, no limit
// marked, no warning.
TEST_F(DesignerPlugin, ZeigtDieUnberuehrteMaskeOhneWarnung) {
    QWidget form;
    QWidget* keypad = plugin_->createWidget(&form);
    const Farben f = Zaehle(keypad->grab().toImage().convertToFormat(QImage::Format_RGB32));

    EXPECT_GT(f.cyan, 1000);
    EXPECT_EQ(f.rot, 0);
    EXPECT_EQ(f.gelb, 0);
}

TEST_F(DesignerPlugin, DieAufloesungWaehltDieGroesseImFormular) {
    QWidget form;
    auto* keypad = qobject_cast<KelvoEingabemaskeQt*>(plugin_->createWidget(&form));
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->property("aufloesung").toInt(), 1280);
    QSignalSpy geaendert(keypad, &KelvoEingabemaskeQt::aufloesungChanged);

    for (const auto& [breite, groesse] :
         {std::pair{1024, QSize(220, 466)}, {800, QSize(172, 363)}, {1280, QSize(275, 622)}}) {
        ASSERT_TRUE(keypad->setProperty("aufloesung", breite));
        EXPECT_EQ(keypad->aufloesung(), breite);
        EXPECT_EQ(keypad->sizeHint(), groesse) << breite;
        EXPECT_EQ(keypad->size(), groesse) << breite;
        EXPECT_GT(Zaehle(keypad->grab().toImage().convertToFormat(QImage::Format_RGB32)).cyan, 0);
    }
    EXPECT_EQ(geaendert.count(), 3);
    keypad->setProperty("aufloesung", 1280);
    EXPECT_EQ(geaendert.count(), 3);
}

// The width is Designer's preview; in the running program the host parameter decides, so the
// form does not keep it. Whether an entry is open is no design setting.
TEST_F(DesignerPlugin, DieEigenschaftenSindDieDerMaske) {
    const QMetaObject& meta = KelvoEingabemaskeQt::staticMetaObject;
    const QMetaProperty aufloesung = meta.property(meta.indexOfProperty("aufloesung"));
    const QMetaProperty start = meta.property(meta.indexOfProperty("start"));
    ASSERT_TRUE(aufloesung.isValid());
    ASSERT_TRUE(start.isValid());
    EXPECT_TRUE(aufloesung.isDesignable());
    EXPECT_FALSE(aufloesung.isStored());
    EXPECT_TRUE(aufloesung.hasNotifySignal());
    EXPECT_FALSE(start.isDesignable());
    EXPECT_TRUE(start.hasNotifySignal());
}

// A keypad at run time keeps the width its host parameter gave it.
TEST_F(DesignerPlugin, ZurLaufzeitAendertDieAufloesungNichts) {
    KelvoEingabemaskeQt keypad(nullptr, std::make_shared<StilleMeldung>());
    const QSize groesse = keypad.sizeHint();
    const int breite = keypad.aufloesung();
    QSignalSpy geaendert(&keypad, &KelvoEingabemaskeQt::aufloesungChanged);

    keypad.setAufloesung(breite == 800 ? 1024 : 800);

    EXPECT_EQ(keypad.aufloesung(), breite);
    EXPECT_EQ(keypad.sizeHint(), groesse);
    EXPECT_EQ(geaendert.count(), 0);
}

}  // namespace
