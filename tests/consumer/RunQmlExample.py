#!/usr/bin/python3
"""Starts the README's QML example as a user would and taps it through.

    RunQmlExample.py PROGRAM FOLDER QML_DIR [EMULATOR...]

PROGRAM is the example as built from the README's files; it starts from FOLDER, a folder that is
not its build folder, on an X server of its own, with QML_DIR (the installed module's directory)
as its QML import path, through EMULATOR (a cross build's qemu-user) when one is given. The
mouse taps the field, then 1, 2, 7 and OK on the keypad. The keypad must lie inside the window,
the example must log the new setpoint, and the keypad must be gone from the window once the entry
is over. The screenshots stay in FOLDER.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

from PyQt6.QtGui import QColor, QGuiApplication

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from eigenes_x import poll, start_x_server  # noqa: E402

# Where the example puts things, in window pixels: the field, and the keypad's corner.
FIELD = (140, 44)
KEYPAD = (300, 20)
KEYPAD_SIZE = (220, 466)
# The keys' boxes at the 1024 layout, in keypad pixels: the design's twips at 15 a pixel, scaled
# by 1024/1280 across and 768/1024 down.
KEYS = {
    "1": (9, 126, 60, 56),
    "2": (82, 126, 60, 56),
    "7": (9, 263, 60, 56),
    "OK": (9, 401, 132, 56),
}
BACKGROUND = QColor("white")


def fail(message, *logs):
    print(message)
    for log in logs:
        if os.path.exists(log):
            print(f"--- {log}:")
            print(open(log, encoding="utf-8", errors="replace").read())
    sys.exit(1)


def wait_for(condition, what):
    result = poll(condition)
    if not result:
        fail(f"timed out waiting for {what}", "stderr")
    return result


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def main():
    program, folder, qml_dir, emulator = *sys.argv[1:4], sys.argv[4:]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.chdir(folder)
    os.mkdir("runtime", 0o700)

    try:
        server, display = start_x_server()
    except RuntimeError as error:
        fail(str(error))
    os.environ.update(DISPLAY=display, QT_QPA_PLATFORM="xcb",
                      XDG_RUNTIME_DIR=os.path.abspath("runtime"))
    environment = dict(os.environ, QML_IMPORT_PATH=qml_dir)
    example = subprocess.Popen([*emulator, program], env=environment, stdout=open("stdout", "w"),
                               stderr=open("stderr", "w"))
    try:
        run(example)
    finally:
        if example.poll() is None:
            example.send_signal(signal.SIGTERM)
            example.wait()
        server.terminate()
        server.wait()
    print(f"the example ran from {folder}: the keypad lay in its window, OK committed, and the "
          f"keypad went away")


def run(example):
    application = QGuiApplication(["RunQmlExample"])
    screen = application.primaryScreen()

    def window():
        if example.poll() is not None:
            fail(f"the example ended with {example.returncode}", "stdout", "stderr")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(example.pid)],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    shown = wait_for(window, "the example's window")
    geometry = dict(line.split("=") for line in
                    xdotool("getwindowgeometry", "--shell", shown).split())
    left, top = int(geometry["X"]), int(geometry["Y"])
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    right, bottom = KEYPAD[0] + KEYPAD_SIZE[0], KEYPAD[1] + KEYPAD_SIZE[1]
    if right > width or bottom > height:
        fail(f"the window is {width} x {height}: the keypad, to {right}, {bottom}, is cut off")

    def tap(x, y):
        xdotool("mousemove", "--sync", str(left + x), str(top + y), "click", "1")

    def key_centre(name):
        x, y, w, h = KEYS[name]
        return KEYPAD[0] + x + w // 2, KEYPAD[1] + y + h // 2

    def shot(name):
        image = screen.grabWindow(0).toImage()
        image.save(name)
        return image

    def keypad_pixels(image):
        """The pixels of the keypad's box that are not the window's background."""
        return sum(image.pixelColor(left + x, top + y) != BACKGROUND
                   for x in range(KEYPAD[0], right, 5) for y in range(KEYPAD[1], bottom, 5))

    samples = len(range(KEYPAD[0], right, 5)) * len(range(KEYPAD[1], bottom, 5))
    # A window not painted yet is black, which would pass for an open keypad: the example must
    # first show its background where the keypad will be.
    wait_for(lambda: keypad_pixels(shot("start.png")) == 0, "the example's first paint")
    time.sleep(0.5)  # past the first ticks of the screen's timers, as an operator's first look
    tap(*FIELD)
    wait_for(lambda: keypad_pixels(shot("open.png")) > samples // 2, "the keypad to open")
    for name in ("1", "2", "7"):
        tap(*key_centre(name))
    shot("typed.png")
    tap(*key_centre("OK"))
    wait_for(lambda: "setpoint now 12700" in open("stderr").read(), "the setpoint in the log")
    wait_for(lambda: keypad_pixels(shot("closed.png")) == 0, "the keypad to go away")
    reports = [line for line in open("stderr") if "KelvoEingabemaske: error" in line]
    if reports:
        fail("the keypad reported errors:\n" + "".join(reports))


if __name__ == "__main__":
    main()
