#pragma once

#include <QApplication>
#include <QEvent>
#include <memory>
#include <string>

#include "KelvoEingabemaskeQt.h"
#include "control/WertFeld.h"
#include "painted/PaintedKey.h"
#include "painted/PaintedLabel.h"
#include "painted/QtGeometry.h"

namespace kelvo::bench {

// A QApplication on the offscreen platform unless the caller chose another, with the Qt front
// end's own host services: pictures from the project's assets, the screen width as the
// "parameter<.aufloesung>", error reports counted.
class QtSession {
  public:
    QtSession(int& argc, char** argv, int screenWidth);
    ~QtSession();

    int ErrorReports() const { return *reports_; }
    const std::string& LastErrorReport() const { return *last_; }

    // While measuring, the time the application spends delivering events from the event loop,
    // in milliseconds, in all and for the types asked for.
    void MeasureEvents(bool on);
    double EventMs() const;
    double EventMs(QEvent::Type type) const;

  private:
    class Application;

    std::shared_ptr<int> reports_ = std::make_shared<int>(0);
    std::shared_ptr<std::string> last_ = std::make_shared<std::string>();
    std::unique_ptr<Application> app_;
};

// A message box that closes at once: a benchmark must never wait for an operator.
class QuietMessages : public MessageBox {
  public:
    void Show(const std::string&) override {}
};

// Binds a field of type "KTRVAROUT" with these members and starts the keypad.
std::shared_ptr<WertFeld> Open(KelvoEingabemaskeQt& keypad, Variant value, Variant decPoint,
                               Variant min, Variant max);

// A child of the keypad by its name ("Taste7", "Plus1", "Ausgabe"); throws when missing.
const painted::PaintedKey& KeyOf(const KelvoEingabemaskeQt& keypad, const char* name);
const painted::PaintedLabel& LabelOf(const KelvoEingabemaskeQt& keypad, const char* name);
// The middle of a key, where a finger touches it, in the keypad's own pixels.
QPoint MiddleOf(const KelvoEingabemaskeQt& keypad, const char* name);

}  // namespace kelvo::bench
