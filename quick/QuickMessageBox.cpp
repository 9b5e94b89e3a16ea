#include "QuickMessageBox.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "platform/Failure.h"

namespace kelvo::quick {

void QuickMessageBox::Show(const std::string& text) {
    // An item made from C++ without an engine still gets its box, from an engine of its own.
    std::unique_ptr<QQmlEngine> eigene;
    QQmlEngine* engine = item_ ? qmlEngine(item_) : nullptr;
    if (!engine) {
        eigene = std::make_unique<QQmlEngine>();
        engine = eigene.get();
    }
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Kelvo/Eingabemaske/Meldung.qml")));
    std::unique_ptr<QObject> objekt(component.createWithInitialProperties(
        {{QStringLiteral("text"), QString::fromStdString(text)}}));
    auto* fenster = qobject_cast<QQuickWindow*>(objekt.get());
    if (!fenster) {
        qWarning().noquote() << "Kelvo.Eingabemaske: the message box cannot be shown:"
                             << component.errorString() << QString::fromStdString(text);
        throw Failure(failure::kCannotCreate);
    }
    if (item_ && item_->window()) {
        fenster->setTransientParent(item_->window());
    }
    // The box is closed by its OK key, by the keyboard or by the window manager: any way it goes
    // out of sight ends the wait.
    QEventLoop warten;
    QObject::connect(fenster, &QWindow::visibleChanged, &warten, [&warten](bool sichtbar) {
        if (!sichtbar) {
            warten.quit();
        }
    });
    fenster->show();
    fenster->requestActivate();
    warten.exec(QEventLoop::DialogExec);
}

}  // namespace kelvo::quick
