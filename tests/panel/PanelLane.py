#!/usr/bin/env python3
"""The demo as a panel runs it: on Qt's vnc platform, full screen at 1024 x 768 with no window
manager, its fields on the simulated controller (tools/demo-on-plc). A remote viewer taps the
temperature setpoint, the keys 2 3 4 . 5 and OK; the controller must then hold 234.5 (register
100, 2345 in tenths), and the framebuffer is kept as panel-*.png in the work folder.

    PanelLane.py ON_PLC DEMO WORK       (KELVO_EMULATOR, if set, runs DEMO, as demo-on-plc does)
"""

import os
import signal
import socket
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rfb  # noqa: E402

# Where the 1024 x 768 operator screen has the setpoint and the keypad its keys.
FIELD = (266, 168)
KEYS = {"1": (420, 259), "2": (492, 259), "3": (564, 259), "4": (420, 326), "5": (492, 326),
        "6": (564, 326), "7": (420, 396), "8": (492, 396), "9": (564, 396), ".": (420, 465),
        "0": (492, 465), "OK": (455, 535)}
# The keypad's display, cyan once it opened; its frame, yellow while it is open; the field's box,
# white while the screen shows.
DISPLAY = (400, 130)
FRAME = (386, 300)
FIELD_BOX = (222, 158)
# Bounds that only keep a broken program from hanging the test: emulated, on a loaded machine,
# the demo can take long to come up.
PATIENCE = 300.0


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(viewer, what, condition):
    end = time.monotonic() + PATIENCE
    while True:
        viewer.refresh()
        if condition():
            return
        if time.monotonic() > end:
            raise RuntimeError(f"the screen never showed {what}")
        time.sleep(0.2)


def is_cyan(rgb):
    r, g, b = rgb
    return r < 80 and g > 200 and b > 200


def is_yellow(rgb):
    r, g, b = rgb
    return r > 150 and g > 150 and b < 80


def main():
    on_plc, demo, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    port = free_port()
    environment = dict(os.environ)
    environment.pop("QT_QPA_PLATFORM", None)
    output = open(os.path.join(work, "demo-on-plc.log"), "w+")
    plc = subprocess.Popen([on_plc, demo, "-platform", f"vnc:size=1024x768:port={port}",
                            "--aufloesung", "1024"], stdout=output, stderr=subprocess.STDOUT,
                           env=environment)
    try:
        viewer = rfb.Rfb(port, deadline=PATIENCE)
        print(f"connected to {viewer.name!r}, {viewer.width} x {viewer.height}")
        wait_for(viewer, "the operator screen", lambda: viewer.pixel(*FIELD_BOX) == (255, 255, 255))
        viewer.save_png(os.path.join(work, "panel-1-screen.png"))
        viewer.tap(*FIELD)
        wait_for(viewer, "the keypad", lambda: is_cyan(viewer.pixel(*DISPLAY)))
        for key in "234.5":
            viewer.tap(*KEYS[key])
            time.sleep(0.3)
        viewer.refresh()
        viewer.save_png(os.path.join(work, "panel-2-typed.png"))
        viewer.tap(*KEYS["OK"])
        wait_for(viewer, "the keypad closed", lambda: not is_yellow(viewer.pixel(*FRAME)))
        viewer.save_png(os.path.join(work, "panel-3-committed.png"))
    finally:
        # The demo has no end of its own on a panel: it is stopped, as a kiosk's unit stops it.
        for child in open(f"/proc/{plc.pid}/task/{plc.pid}/children").read().split():
            with open(f"/proc/{child}/cmdline", "rb") as cmdline:
                if os.fsencode(demo) in cmdline.read().split(b"\0"):
                    os.kill(int(child), signal.SIGTERM)
        plc.wait(timeout=PATIENCE)
    output.seek(0)
    log = output.read()
    print(log)
    if "Temperature setpoint (register 100): 2345" not in log:
        print("the controller does not hold the committed 234.5")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
