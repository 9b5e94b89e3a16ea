#!/usr/bin/env python3
"""Writes the figures of one bench/measure run into docs/performance.md.

Usage: bench/tables.py RESULTS_DIRECTORY DOCUMENT

RESULTS_DIRECTORY holds what bench/measure collected: machine.txt, core.json, memory-core.txt
and, per platform, peers-PLATFORM.json, memory-PLATFORM.txt and autorepeat-PLATFORM.txt. The
tables replace whatever stands between the document's two marker lines; nothing else is touched.
"""

import json
import pathlib
import re
import sys

BEGIN = "<!-- bench/measure writes from here -->"
END = "<!-- bench/measure writes up to here -->"
PLATFORMS = ("offscreen", "xcb")


def runs(path):
    """One run per benchmark: the median of its repetitions, or its only run."""
    chosen = {}
    for run in json.loads(path.read_text())["benchmarks"]:
        name = run["run_name"].removesuffix("/manual_time")
        if run["run_type"] == "aggregate":
            if run.get("aggregate_name") == "median":
                chosen[name] = run
        else:
            chosen.setdefault(name, run)
    return chosen


def medians(path):
    """Real time in microseconds per benchmark, or None for one that failed."""
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    return {
        name: None if run.get("error_occurred") else run["real_time"] * scale[run["time_unit"]]
        for name, run in runs(path).items()
    }


def memory(path):
    """Bytes of heap and resident set per instance, by the name bench_memory_* prints."""
    figures = {}
    for line in path.read_text().splitlines():
        m = re.match(r"(.*): (\d+) bytes resident, (\d+) bytes heap per instance", line)
        if m:
            figures[m.group(1)] = (int(m.group(3)), int(m.group(2)))
    return figures


def autorepeat(path):
    text = path.read_text()
    late = re.search(r"tick 11 late by\s+([-\d.]+) ms", text)
    rate = re.search(r"of the nominal rate\s+([\d.]+) %", text)
    return (float(late.group(1)) if late else None, float(rate.group(1)) if rate else None)


def us(value):
    if value is None:
        return "failed"
    if value >= 1000:
        return f"{value / 1000:.2f} ms"
    return f"{value:.1f} µs" if value < 100 else f"{value:.0f} µs"


def kb(value):
    return f"{value / 1024:.1f} KB"


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def verdict(value, goal, at_most=True):
    if value is None:
        return "not measured"
    met = value <= goal if at_most else value >= goal
    return "**yes**" if met else "**no**"


def goal_rows(results, platform):
    t = medians(results / f"peers-{platform}.json")
    heap = memory(results / f"memory-{platform}.txt")
    late, rate = autorepeat(results / f"autorepeat-{platform}.txt")
    key = "SpinBoxKeystroke"
    rows = []
    for what, keypad, box, hand, goal in (
        ("a touch, press and release to painted", "KeypadTouch", key, "HandKeypadTouch", 1.0),
        ("the press alone", "KeypadPress", key, "HandKeypadPress", 0.8),
        ("creation", "KeypadCreation/shown:0", "SpinBoxCreation/shown:0",
         "HandKeypadCreation/shown:0", 3.0),
        ("creation and first show in a host window", "KeypadCreation/shown:1",
         "SpinBoxCreation/shown:1", "HandKeypadCreation/shown:1", 3.0),
    ):
        r = ratio(t.get(keypad), t.get(box))
        rows.append((what, us(t.get(keypad)), us(t.get(box)) + (" (keystroke)" if box == key else ""),
                     us(t.get(hand)), f"{r:.3f}" if r else "-", f"at most {goal:.1f}",
                     verdict(r, goal)))
    shown = heap.get("Qt keypad, shown in a host window", (None, None))[0]
    box = heap.get("QDoubleSpinBox, shown in a host window", (None, None))[0]
    hand = heap.get("hand-made keypad, shown in a host window", (None, None))[0]
    r = ratio(shown, box)
    rows.append(("heap per shown instance (N = 100)", kb(shown) if shown else "-",
                 kb(box) if box else "-", kb(hand) if hand else "-", f"{r:.1f}" if r else "-",
                 "at most 2.0", verdict(r, 2.0)))
    rows.append(("held +1: tick 11 late by", f"{late:.1f} ms" if late is not None else "-",
                 "-", "-", "-", "at most 20 ms", verdict(late, 20.0)))
    rows.append(("held +1: ticks per second after tick 11, of 500", f"{rate:.1f} %" if rate else "-",
                 "-", "-", "-", "at least 90 %", verdict(rate, 90.0, at_most=False)))
    return rows


def quick(path):
    """What bench_quick printed: per subject its tap to frame and creation in microseconds and its
    heap per instance in bytes; None where it has no figure."""
    figures = {}
    for line in path.read_text().splitlines():
        m = re.match(r"(\w+)\s+tap to frame:\s+([\d.]+) us", line)
        if m:
            figures.setdefault(m.group(1), {})["tap"] = float(m.group(2))
        m = re.match(r"(\w+)\s+creation:\s+([\d.]+) us.*heap per instance:\s+([-\d.]+) KB", line)
        if m:
            figures.setdefault(m.group(1), {}).update(
                creation=float(m.group(2)), heap=float(m.group(3)) * 1024)
    return figures


def quick_rows(results, platform):
    f = quick(results / f"quick-{platform}.txt")
    keypad, box, vkb = (f.get(n, {}) for n in ("keypad", "spinbox", "vkb"))
    rows = []
    for what, key, show, goal in (("a digit tap to the next frame", "tap", us, 1.0),
                                  ("creation", "creation", us, 1.0),
                                  ("heap per instance (N = 50)", "heap", kb, None)):
        r = ratio(keypad.get(key), box.get(key))
        cell = lambda d: show(d[key]) if key in d else "-"
        rows.append((what, platform, cell(keypad), cell(box), cell(vkb),
                     f"{r:.3f}" if r else "-", f"at most {goal:.1f}" if goal else "-",
                     verdict(r, goal) if goal else "-"))
    return rows


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines)


def section(results):
    machine = dict(
        line.split(": ", 1) for line in (results / "machine.txt").read_text().splitlines() if ": " in line
    )
    out = [BEGIN, "", "### This run", ""]
    out.append(table(["", ""], [(k, v) for k, v in machine.items()]))
    out += ["", "### Goals", "",
            "Each keypad figure over the `QDoubleSpinBox` figure of the same run and platform; the "
            "hand-made keypad (17 `QPushButton`s, 2 `QLabel`s) beside them for reference. Times are "
            "medians of 5 repetitions.", ""]
    rows = []
    for platform in PLATFORMS:
        if (results / f"peers-{platform}.json").exists():
            rows += [(what, platform, *rest) for what, *rest in goal_rows(results, platform)]
    out.append(table(["figure", "platform", "keypad", "QDoubleSpinBox", "hand-made keypad",
                      "ratio", "goal", "goal met"], rows))

    rows = []
    for platform in PLATFORMS:
        if (results / f"quick-{platform}.txt").exists():
            rows += quick_rows(results, platform)
    if rows:
        out += ["", "### Qt Quick keypad beside SpinBox and the Virtual Keyboard (`bench_quick`)", "",
                "The `Eingabemaske` item over a QtQuick.Controls `SpinBox` of the same run and "
                "platform; the Virtual Keyboard beside them. Medians of 300 taps and 100 creations.",
                ""]
        out.append(table(["figure", "platform", "Eingabemaske", "SpinBox", "Virtual Keyboard",
                          "ratio", "goal", "goal met"], rows))

    core = runs(results / "core.json")
    out += ["", "### Core on the in-memory back end (`bench_core`)", ""]
    out.append(table(["operation", "time (median)", "child writes"],
                     [(f"`{name}`", us(medians(results / 'core.json').get(name)),
                       f"{run.get('writes', 0):g}") for name, run in core.items()]))
    core_heap = memory(results / "memory-core.txt")
    out += ["", "### Memory per instance", ""]
    rows = [(name, "in memory", kb(h), kb(r)) for name, (h, r) in core_heap.items()]
    for platform in PLATFORMS:
        path = results / f"memory-{platform}.txt"
        if path.exists():
            rows += [(name, platform, kb(h), kb(r)) for name, (h, r) in memory(path).items()]
    out.append(table(["instance", "platform", "heap", "resident"], rows))
    out += ["", END]
    return "\n".join(out)


def main():
    results, document = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    text = document.read_text()
    if BEGIN not in text or END not in text:
        sys.exit(f"{document} lacks the marker lines {BEGIN!r} and {END!r}")
    head, rest = text.split(BEGIN, 1)
    tail = rest.split(END, 1)[1]
    document.write_text(head + section(results) + tail)


if __name__ == "__main__":
    main()
