#include <gtest/gtest.h>

#include <QPluginLoader>
#include <QRegularExpression>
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

}  // namespace
