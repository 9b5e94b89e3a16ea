#include "QtKeypad.h"

#include <QElapsedTimer>
#include <map>

#include "WidgetHost.h"
#include "dienste/HostDienste.h"
#include "painted/PaintedBackend.h"
#include "painted/PaintedKeypadInside.h"

namespace kelvo::bench {

// Events delivered from within a handler count with the handler that sent them.
class QtSession::Application : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!measuring || depth_ > 0) {
            return QApplication::notify(receiver, event);
        }
        const QEvent::Type type = event->type();
        ++depth_;
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 spent = clock.nsecsElapsed();
        --depth_;
        totalNs += spent;
        byType[type] += spent;
        return handled;
    }

    bool measuring = false;
    qint64 totalNs = 0;
    std::map<QEvent::Type, qint64> byType;

  private:
    int depth_ = 0;
};

QtSession::QtSession(int& argc, char** argv, int screenWidth) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app_ = std::make_unique<Application>(argc, argv);
    RegistriereDienste(
        {.bilder = KELVO_ASSETS_DIR,
         .parameter = {{"parameter<.aufloesung>", Variant(std::to_string(screenWidth))}},
         .protokoll = [reports = reports_, last = last_](const std::string& line) {
             ++*reports;
             *last = line;
         }});
}

QtSession::~QtSession() = default;

void QtSession::MeasureEvents(bool on) {
    app_->measuring = on;
}

double QtSession::EventMs() const {
    return static_cast<double>(app_->totalNs) / 1e6;
}

double QtSession::EventMs(QEvent::Type type) const {
    const auto it = app_->byType.find(type);
    return it == app_->byType.end() ? 0 : static_cast<double>(it->second) / 1e6;
}

std::shared_ptr<WertFeld> Open(KelvoEingabemaskeQt& keypad, Variant value, Variant decPoint,
                               Variant min, Variant max) {
    auto field = std::make_shared<WertFeld>("KTRVAROUT");
    field->Put("Value", value);
    field->Put("DecPoint", decPoint);
    field->Put("LimitMin", min);
    field->Put("LimitMax", max);
    keypad.setVariable(field);
    keypad.setStart(true);
    return field;
}

const painted::PaintedKey& KeyOf(const KelvoEingabemaskeQt& keypad, const char* name) {
    return qt::PaintedKeypad::Inside::Backend(KelvoEingabemaskeQt::Inside::Keypad(keypad))
        .Named<painted::PaintedKey>(name);
}

const painted::PaintedLabel& LabelOf(const KelvoEingabemaskeQt& keypad, const char* name) {
    return qt::PaintedKeypad::Inside::Backend(KelvoEingabemaskeQt::Inside::Keypad(keypad))
        .Named<painted::PaintedLabel>(name);
}

QPoint MiddleOf(const KelvoEingabemaskeQt& keypad, const char* name) {
    return qt::ToQRect(KeyOf(keypad, name).Place()).center();
}

}  // namespace kelvo::bench
