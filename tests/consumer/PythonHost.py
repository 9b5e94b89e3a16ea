#!/usr/bin/python3
"""The Python example, demo/python/heating.py, against the installed QML module.

    PythonHost.py HEATING_PY

It runs offscreen with the installation's QML directory on QML_IMPORT_PATH, as a Python host
would be started. The test taps the field, then 2, 1, 2, 5 and OK on the keypad's own keys, and
checks that the example's Python side heard 212.5 °C once, that the field holds 2125, and that
the keypad went away.
"""

import importlib.util
import sys

from PyQt6.QtCore import Q_ARG, Q_RETURN_ARG, QMetaObject, QPoint, QRectF, Qt
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine
from PyQt6.QtQuick import QQuickItem
from PyQt6.QtTest import QTest

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED:", message)
    return condition


def wait_for(condition):
    """Lets the event loop run until condition() holds; the bound only ends a broken run."""
    for _ in range(1500):
        if condition():
            return True
        QTest.qWait(20)
    return bool(condition())


def main():
    spec = importlib.util.spec_from_file_location("heating", sys.argv[1])
    heating_module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(heating_module)

    application = QGuiApplication(["PythonHost"])
    reports = []
    engine = QQmlApplicationEngine()
    engine.warnings.connect(lambda warnings: reports.extend(w.toString() for w in warnings))
    heard = []
    heating = heating_module.Heating(engine, heard.append)
    window = heating.window
    if not check(QTest.qWaitForWindowExposed(window), "the window did not show"):
        return
    check(heating.setpoint() == 18.5, f"the setpoint starts at {heating.setpoint()}, not 18.5")
    check((heating.field.property("limitMin"), heating.field.property("limitMax")) == (5, 250),
          "the limits did not reach the field")

    def keypad():
        return window.findChild(QQuickItem, "keypad")

    QTest.qWait(300)  # past the first tick of the screen, as an operator's first look
    QTest.mouseClick(window, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                     QPoint(140, 44))
    if not check(wait_for(lambda: keypad() is not None and keypad().property("start")),
                 "tapping the field did not open the keypad"):
        return
    for name in ("Taste2", "Taste1", "Taste2", "Taste5", "TasteOk"):
        box = QMetaObject.invokeMethod(keypad(), "taste", Qt.ConnectionType.DirectConnection,
                                       Q_RETURN_ARG(QRectF), Q_ARG(str, name))
        if not check(not box.isEmpty(), f"the keypad has no key {name}"):
            return
        QTest.mouseClick(window, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                         keypad().mapToScene(box.center()).toPoint())
    check(wait_for(lambda: heard), "Python heard no new setpoint")
    check(heard == [212.5], f"Python heard {heard}, not [212.5]")
    check(heating.field.property("value") == 2125,
          f"the field holds {heating.field.property('value')}, not 2125")
    check(wait_for(lambda: keypad() is None), "the keypad stayed after OK")
    check(not reports, f"QML warnings: {reports}")


if __name__ == "__main__":
    main()
    print("the Python host typed 212.5 and heard it" if not failures else
          f"{len(failures)} check(s) failed")
    sys.exit(1 if failures else 0)
