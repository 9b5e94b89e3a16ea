#!/usr/bin/python3
"""A demo operator screen worked through AT-SPI alone, as a screen reader user works it.

    dbus-run-session -- AtSpiRun.py FOLDER PROGRAM [ARGUMENT...]

PROGRAM is a demo screen (kelvo-demo or kelvo-demo-quick). It runs on an X server of its own,
with Qt's accessibility bridge on, under the session bus that dbus-run-session gives the run and
an accessibility bus started on it. Through python3-pyatspi the run finds the field
"Temperature setpoint" by its name, opens the keypad with the field's press action, reads the
keypad's keys and display, types 212.5 with the keys' press actions and commits it with OK; the
field then reads 212.5 and the keypad's keys are no longer showing. Then it locks entry with
the "Entry locked" switch, opens the field again, finds the entry's lock told and OK disabled,
and ends the entry with ESC. Its logs stay in FOLDER.
"""

import os
import shutil
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from eigenes_x import poll, start_x_server  # noqa: E402

KEYS = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+1", "-1", "\u00b1", ".", "Delete",
        "OK", "ESC"}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED:", message, flush=True)
    return condition


def wait_for(condition, what):
    result = poll(condition)
    if not result:
        raise RuntimeError(f"timed out waiting for {what}")
    return result


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def sensitive(accessible):
    return accessible.getState().contains(pyatspi.STATE_SENSITIVE)


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name):
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    return None


def press(accessible):
    """The press action, as a screen reader's activate command gives it."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{accessible.name!r} has no press action, only {names}")
    action.doAction(names.index("Press") if "Press" in names else 0)


def keypad_of(application):
    """The keypad's panel while it shows, with its keys by name."""
    panel = find(application, pyatspi.ROLE_PANEL, "Eingabemaske")
    if panel is None or not showing(panel):
        return None
    keys = {child.name: child for child in descendants(panel)
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    return panel, keys


def display_text(panel):
    """What the keypad's display reads: its text through the Text interface."""
    for child in descendants(panel):
        if child.getRole() == pyatspi.ROLE_LABEL and child.description == "Display":
            text = child.queryText()
            return text.getText(0, text.characterCount)
    return None


def field_reading(field):
    """The value a reader hears for a field: the Value interface, else the description."""
    try:
        return f"{field.queryValue().currentValue:g}"
    except NotImplementedError:
        return field.description


def run(application):
    field = wait_for(lambda: find(application, pyatspi.ROLE_PUSH_BUTTON, "Temperature setpoint"),
                     "the field 'Temperature setpoint'")
    check(field_reading(field).startswith("185"), f"the field reads {field_reading(field)!r}")
    press(field)
    panel, keys = wait_for(lambda: keypad_of(application), "the keypad to open")

    check(set(keys) == KEYS, f"the keypad's buttons are {sorted(keys)}")
    # 185.0 between 0 and 250 with one decimal: no separator typed yet, no sign.
    disabled = {name for name, key in keys.items() if not sensitive(key)}
    check(disabled == {".", "\u00b1"}, f"disabled keys {sorted(disabled)}, not . and \u00b1")
    check(display_text(panel) == "185.0", f"the display reads {display_text(panel)!r}")
    check(all(showing(key) for key in keys.values()), "a key of the open keypad is not showing")

    for name in ("2", "1", "2", "5"):
        press(keys[name])
    check(poll(lambda: display_text(panel) == "212.5"),
          f"after 2, 1, 2, 5 the display reads {display_text(panel)!r}")
    press(keys["OK"])
    check(poll(lambda: field_reading(field).startswith("212.5")),
          f"after OK the field reads {field_reading(field)!r}, not 212.5")
    check(poll(lambda: not any(showing(key) for key in keys.values())),
          "the keypad's keys still report showing after the entry ended: "
          + ", ".join(name for name, key in keys.items() if showing(key)))

    lock = wait_for(lambda: find(application, pyatspi.ROLE_CHECK_BOX, "Entry locked"),
                    "the switch 'Entry locked'")
    lock.queryAction().doAction(0)
    check(poll(lambda: lock.getState().contains(pyatspi.STATE_CHECKED)),
          "the switch did not turn on")
    press(field)
    panel, keys = wait_for(lambda: keypad_of(application), "the locked keypad to open")
    told = find(panel, pyatspi.ROLE_IMAGE, "Entry locked")
    check(told is not None, "a locked entry is not told: no image named 'Entry locked'")
    check(not sensitive(keys["OK"]), "OK is enabled in a locked entry")
    check(sensitive(keys["ESC"]), "ESC is disabled in a locked entry")
    press(keys["ESC"])
    check(poll(lambda: not any(showing(key) for key in keys.values())),
          "ESC did not end the locked entry")
    check(field_reading(field).startswith("212.5"),
          f"ESC changed the field: it reads {field_reading(field)!r}")


def main():
    folder, program = sys.argv[1], sys.argv[2:]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.chdir(folder)
    os.mkdir("runtime", 0o700)
    server, display = start_x_server()
    os.environ.update(DISPLAY=display, XDG_RUNTIME_DIR=os.path.abspath("runtime"))
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=open("at-spi-bus.log", "w"), stderr=subprocess.STDOUT)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    demo = None
    try:
        wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, "the accessibility bus")
        demo = subprocess.Popen(program, env=environment, stdout=open("stdout", "w"),
                                stderr=open("stderr", "w"))

        def application():
            if demo.poll() is not None:
                raise RuntimeError(f"the program ended with {demo.returncode}")
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is not None and candidate.get_process_id() == demo.pid:
                    return candidate
            return None

        run(wait_for(application, "the program on the accessibility bus"))
    except RuntimeError as error:
        check(False, str(error))
    finally:
        if demo is not None and demo.poll() is None:
            demo.terminate()
            demo.wait()
        bus.terminate()
        bus.wait()
        server.terminate()
        server.wait()
    if failures:
        print(f"{len(failures)} check(s) failed; the program's output is in {folder}")
        sys.exit(1)
    print(f"{os.path.basename(program[0])} worked through AT-SPI: 212.5 typed and committed, the "
          "keys hidden after the entry, a locked entry told and ended with ESC")


if __name__ == "__main__":
    main()
