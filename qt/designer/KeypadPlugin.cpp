#include "KeypadPlugin.h"

#include <QSize>
#include <QtGlobal>
#include <filesystem>
#include <memory>

#include "InstalledPictures.h"
#include "KelvoEingabemaskeQt.h"
#include "KeypadIcon.h"
#include "common/Dienste.h"
#include "dienste/VerzeichnisPfadDienst.h"

namespace {

// Designer must not stop at a modal box for a picture that will not load; the form still shows
// the keypad, and the text goes to Designer's warnings.
class WarningBox : public kelvo::MessageBox {
  public:
    void Show(const std::string& text) override { qWarning("%s", text.c_str()); }
};

KelvoEingabemaskeQt* NewKeypad(QWidget* parent) {
    return KelvoEingabemaskeQt::forDesigner(parent, std::make_shared<WarningBox>());
}

}  // namespace

QString KeypadPlugin::name() const {
    return QStringLiteral("KelvoEingabemaskeQt");
}

QString KeypadPlugin::group() const {
    return QStringLiteral("HMI");
}

QString KeypadPlugin::toolTip() const {
    return QStringLiteral("On-screen numeric keypad");
}

QString KeypadPlugin::whatsThis() const {
    return QStringLiteral(
        "A numeric keypad for operator touch screens. Bind a value field with setVariable, open "
        "it with setStart(true); eingabeFertig tells that the entry is over.");
}

QString KeypadPlugin::includeFile() const {
    return QStringLiteral("KelvoEingabemaskeQt.h");
}

QIcon KeypadPlugin::icon() const {
    return KeypadIcon();
}

QWidget* KeypadPlugin::createWidget(QWidget* parent) {
    return NewKeypad(parent);
}

// The keypad's pictures, where the installation put them beside the plugin, so that the form
// shows the keypad as the host will.
void KeypadPlugin::initialize(QDesignerFormEditorInterface*) {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    const std::filesystem::path pictures = InstalledPictures();
    if (!pictures.empty()) {
        kelvo::RegistrierePfadDienst(
            [pictures] { return std::make_shared<kelvo::VerzeichnisPfadDienst>(pictures); });
    }
}

// The keypad sizes itself to the screen when it is made; the form starts it at that size.
QString KeypadPlugin::domXml() const {
    const std::unique_ptr<KelvoEingabemaskeQt> probe(NewKeypad(nullptr));
    const QSize size = probe->sizeHint();
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"eingabemaske\">\n"
               "  <property name=\"geometry\">\n"
               "   <rect><x>0</x><y>0</y><width>%2</width><height>%3</height></rect>\n"
               "  </property>\n"
               " </widget>\n"
               "</ui>\n")
        .arg(name())
        .arg(size.width())
        .arg(size.height());
}
