#include "QuickTour.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <system_error>

#include "../TourSteps.h"
#include "KelvoEingabemaskeQuick.h"
#include "QmlDienste.h"
#include "QtVariant.h"

namespace kelvo::demo {

namespace {

// Items made by a Repeater are the window's items, not its QObject children.
QQuickItem* Finde(QQuickItem* item, const QString& name) {
    if (!item || item->objectName() == name) {
        return item;
    }
    for (QQuickItem* kind : item->childItems()) {
        if (QQuickItem* gefunden = Finde(kind, name)) {
            return gefunden;
        }
    }
    return nullptr;
}

class QuickTour {
  public:
    QuickTour(QQuickWindow& window, std::filesystem::path dir)
        : window_(window), dir_(std::move(dir)), transcript_(dir_ / "transcript.txt") {
        if (QQmlEngine* engine = qmlEngine(&window_)) {
            dienste_ = engine->singletonInstance<quick::QmlDienste*>(
                qmlTypeId("Kelvo.Eingabemaske", 1, 0, "Dienste"));
        }
        if (dienste_) {
            QObject::connect(dienste_, &quick::QmlDienste::gemeldet, [this](const QString& zeile) {
                say("  error report: " + zeile.toStdString());
            });
        }
    }

    int run() {
        if (!dienste_) {
            say("the screen has no error log");
            return 1;
        }
        // The screen as the operator finds it, a while after it came up.
        QTest::qWait(500);
        bool ok = shoot("screen");
        int index = 1;
        for (const TourStep& step : TourSteps()) {
            ok = step_(step, index++) && ok;
        }
        if (const auto berichte = dienste_->protokoll().size(); berichte > 0) {
            say(std::to_string(berichte) + " error report(s) on the way");
            ok = false;
        }
        say(ok ? "tour passed" : "tour FAILED");
        return ok ? 0 : 1;
    }

  private:
    void say(const std::string& line) {
        std::cout << line << std::endl;
        transcript_ << line << '\n';
    }

    // The screen makes its keypad for the first field touched.
    KelvoEingabemaskeQuick* keypad() {
        if (!keypad_) {
            keypad_ = window_.findChild<KelvoEingabemaskeQuick*>("keypad");
            if (keypad_) {
                QObject::connect(keypad_, &KelvoEingabemaskeQuick::eingabeAenderung,
                                 [this] { note("EingabeAenderung"); });
                QObject::connect(keypad_, &KelvoEingabemaskeQuick::eingabeFertig,
                                 [this] { note("EingabeFertig"); });
            }
        }
        return keypad_;
    }

    void note(const std::string& event) {
        ereignisse_.push_back(event);
        say("  event " + event);
    }

    bool shoot(const std::string& name) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", shots_++);
        const auto file = dir_ / (number + name + ".png");
        QTest::qWait(30);
        if (!window_.grabWindow().save(QString::fromStdString(file.string()), "PNG")) {
            say("  screenshot " + file.string() + " could not be written");
            return false;
        }
        say("  screenshot " + file.filename().string());
        return true;
    }

    void tap(QQuickItem& item, QPointF at) {
        const QPoint point = item.mapToScene(at).toPoint();
        QTest::mouseClick(&window_, Qt::LeftButton, {}, point);
    }

    bool press(const std::string& key) {
        if (key == "blink") {
            QTest::qWait(1100);
            return true;
        }
        const QRectF rect = keypad_->taste(QString::fromStdString(KeyName(key)));
        if (rect.isEmpty()) {
            say("  no key " + key);
            return false;
        }
        tap(*keypad_, rect.center());
        say("  key " + key);
        return true;
    }

    bool step_(const TourStep& step, int index) {
        QQuickItem* kachel = Finde(window_.contentItem(), QString::fromStdString(step.field));
        if (!kachel) {
            say("step " + std::to_string(index) + ": no field \"" + step.field + "\"");
            return false;
        }
        QObject* feld = kachel->property("feld").value<QObject*>();
        say("step " + std::to_string(index) + ": " + step.field + ", value " +
            feld->property("text").toString().toStdString());
        QQuickItem* sperre = Finde(window_.contentItem(), QStringLiteral("sperre"));
        if (step.lockFirst && sperre && !sperre->property("an").toBool()) {
            tap(*sperre, QPointF(sperre->width() / 2, sperre->height() / 2));
            say("  switch \"Entry locked\" on");
        }
        ereignisse_.clear();
        tap(*kachel, QPointF(kachel->width() / 2, kachel->height() / 2));
        if (!keypad() || !keypad_->isVisible()) {
            say("  touch: no keypad opened");
            return false;
        }
        bool ok = true;
        for (const Stage& stage : step.stages) {
            for (const std::string& key : stage.keys) {
                ok = press(key) && ok;
            }
            ok = shoot(stage.shot) && ok;
        }
        if (keypad_->isVisible()) {
            say("  the entry is still open: ESC to end it");
            press("esc");
            ok = false;
        }
        if (step.lockFirst && sperre && sperre->property("an").toBool()) {
            tap(*sperre, QPointF(sperre->width() / 2, sperre->height() / 2));
        }
        const std::string jetzt = feld->property("text").toString().toStdString();
        if (step.committed) {
            const Variant geschrieben = FromQt(feld->property("value"));
            const bool richtig = geschrieben == *step.committed;
            say("  field now " + jetzt + (richtig ? "" : "  (WRONG)"));
            ok = richtig && ok;
        } else {
            say("  field keeps " + jetzt);
        }
        if (ereignisse_ != step.events) {
            say("  the keypad's events were not those expected");
            ok = false;
        }
        return ok;
    }

    QQuickWindow& window_;
    std::filesystem::path dir_;
    std::ofstream transcript_;
    quick::QmlDienste* dienste_ = nullptr;
    KelvoEingabemaskeQuick* keypad_ = nullptr;
    std::vector<std::string> ereignisse_;
    int shots_ = 0;
};

}  // namespace

int RunQuickTour(QQuickWindow& window, const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    QuickTour tour(window, dir);
    return tour.run();
}

}  // namespace kelvo::demo
