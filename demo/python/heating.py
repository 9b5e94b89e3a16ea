#!/usr/bin/python3
"""A heating setpoint typed on the keypad, on a QML screen hosted from Python.

Debian's PyQt6 (python3-pyqt6, python3-pyqt6.qtquick) runs on the system's Qt, so it loads the
installed QML module Kelvo.Eingabemaske like any C++ host. The screen is heating.qml beside this
file; Python finds its WertFeld by objectName, hands it the limits of the plant, and hears every
value the operator commits.

    QML_IMPORT_PATH=/opt/kelvo/lib/x86_64-linux-gnu/qt6/qml demo/python/heating.py

(no QML_IMPORT_PATH when the library is installed under /usr).
"""

import sys
from pathlib import Path

from PyQt6.QtCore import QObject, QUrl
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine

SCREEN = Path(__file__).resolve().with_name("heating.qml")
# What the plant allows, in °C.
LIMITS = (5, 250)


class Heating:
    """The screen with its setpoint field, as the Python side holds it."""

    def __init__(self, engine, on_setpoint):
        engine.load(QUrl.fromLocalFile(str(SCREEN)))
        if not engine.rootObjects():
            raise RuntimeError(f"{SCREEN} did not load (Qt has said why)")
        self.window = engine.rootObjects()[0]
        # A WertFeld is a QObject of a type Python does not know: its properties are read and
        # written by name, and its notify signals are connected by name as well.
        self.field = self.window.findChild(QObject, "sollwert")
        self.field.setProperty("limitMin", LIMITS[0])
        self.field.setProperty("limitMax", LIMITS[1])
        self.field.valueChanged.connect(lambda: on_setpoint(self.setpoint()))

    def setpoint(self):
        """The field's value in °C: the keypad writes the integer with its decimal point."""
        return self.field.property("value") / 10 ** self.field.property("decPoint")


def main():
    application = QGuiApplication(sys.argv)
    engine = QQmlApplicationEngine()
    try:
        heating = Heating(engine, lambda celsius: print(f"setpoint now {celsius} °C", flush=True))
    except RuntimeError as error:
        print(error, file=sys.stderr)
        return 1
    print(f"setpoint {heating.setpoint()} °C", flush=True)
    return application.exec()


if __name__ == "__main__":
    sys.exit(main())
