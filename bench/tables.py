#!/usr/bin/env python3
"""Writes the figures of one bench/measure run into docs/performance.md.

Usage: bench/tables.py RESULTS_DIRECTORY DOCUMENT

RESULTS_DIRECTORY holds what bench/measure collected: machine.txt, core.json, memory-core.txt
and, per platform, peers-PLATFORM.txt and quick-PLATFORM.txt (what the programs printed when run
natively), callgrind-peers-PLATFORM/ and callgrind-quick-PLATFORM/ (the same programs under
callgrind: what they printed, and one dump per subject), memory-PLATFORM.txt and
autorepeat-PLATFORM.txt. The tables replace whatever stands between the document's two marker
lines; nothing else is touched.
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


METER = re.compile(r"(\S+)\s+wall\s+([\d.]+) us\s+cpu\s+([\d.]+) us\s+paints\s+([\d.]+)"
                   r"\s+flushes\s+([\d.]+)\s+intervals (\d+)")


def meter(path):
    """What a Meter printed, per subject: wall and CPU time in microseconds (medians), paints and
    flushes per interval, the number of intervals."""
    figures = {}
    if path.exists():
        for line in path.read_text().splitlines():
            m = METER.match(line)
            if m:
                figures[m.group(1)] = dict(wall=float(m.group(2)), cpu=float(m.group(3)),
                                           paints=float(m.group(4)), flushes=float(m.group(5)),
                                           intervals=int(m.group(6)))
    return figures


def dumps(directory):
    """The callgrind dumps in a directory that a program asked for by name: name and total
    instructions of each."""
    for dump in sorted(directory.glob("callgrind.out.*")):
        subject = total = None
        for line in dump.read_text(errors="replace").splitlines():
            if line.startswith("desc: Trigger: Client Request: "):
                subject = line.split(": ", 3)[-1]
            elif line.startswith("totals:"):
                total = int(line.split()[1])
        if subject is not None and total is not None:
            yield subject, total


def instructions(directory):
    """Instructions per interval, per subject: each callgrind dump of the subject's intervals
    over the number of intervals the program said it measured under callgrind."""
    counted = meter(directory / "output.txt")
    return {subject: total / counted[subject]["intervals"] for subject, total in dumps(directory)
            if subject in counted and counted[subject]["intervals"]}


def kinstr(value):
    return "-" if value is None else f"{value / 1000:,.1f}k"


def subjects(results, kind, platform):
    """Per subject of bench_peers or bench_quick on a platform: the native figures with the
    instructions of the callgrind run beside them."""
    native = meter(results / f"{kind}-{platform}.txt")
    counts = instructions(results / f"callgrind-{kind}-{platform}")
    for name, figures in native.items():
        figures["instructions"] = counts.get(name)
    return native


# The goals: figure, keypad subject, peer subject, hand-made subject, goal (at most), all
# judged on instructions.
WIDGET_GOALS = (
    ("a touch (mouse events), press and release to painted", "keypad.touch", "spinbox.key",
     "hand.touch", 0.5),
    ("a touch as QTouchEvent", "keypad.touchevent", "spinbox.key", "hand.touch", 0.5),
    ("a digit from the keyboard (no goal)", "keypad.key", "spinbox.key", None, None),
    ("a digit typed and erased", "keypad.cycle", "spinbox.cycle", None, 1.0),
    ("creation", "keypad.creation", "spinbox.creation", "hand.creation", 1.0),
    ("creation and first show in a host window", "keypad.creation+show", "spinbox.creation+show",
     "hand.creation+show", 1.5),
)


def goal_rows(results, platform):
    f = subjects(results, "peers", platform)
    heap = memory(results / f"memory-{platform}.txt")
    late, rate = autorepeat(results / f"autorepeat-{platform}.txt")
    rows = []
    for what, keypad, box, hand, goal in WIDGET_GOALS:
        k, b, h = (f.get(n, {}).get("instructions") if n else None for n in (keypad, box, hand))
        r = ratio(k, b)
        rows.append((what, kinstr(k), kinstr(b), kinstr(h) if hand else "-",
                     f"{r:.2f}" if r else "-", f"at most {goal:.1f}" if goal else "-",
                     verdict(r, goal) if goal else "-"))
    shown = heap.get("Qt keypad, shown in a host window", (None, None))[0]
    box = heap.get("QDoubleSpinBox, shown in a host window", (None, None))[0]
    hand = heap.get("hand-made keypad, shown in a host window", (None, None))[0]
    r = ratio(shown, box)
    rows.append(("heap per shown instance (N = 100)", kb(shown) if shown else "-",
                 kb(box) if box else "-", kb(hand) if hand else "-", f"{r:.2f}" if r else "-",
                 "at most 2.0", verdict(r, 2.0)))
    rows.append(("held +1: tick 11 late by", f"{late:.1f} ms" if late is not None else "-",
                 "-", "-", "-", "at most 20 ms", verdict(late, 20.0)))
    rows.append(("held +1: ticks per second after tick 11, of 500", f"{rate:.1f} %" if rate else "-",
                 "-", "-", "-", "at least 90 %", verdict(rate, 90.0, at_most=False)))
    return rows


def detail_rows(results, kind, platform):
    rows = []
    for name, f in subjects(results, kind, platform).items():
        rows.append((f"`{name}`", platform, kinstr(f["instructions"]), us(f["cpu"]), us(f["wall"]),
                     f"{f['paints']:g}", f"{f['flushes']:g}"))
    return rows


def quick_heap(path):
    figures = {}
    if path.exists():
        for line in path.read_text().splitlines():
            m = re.match(r"quick\.(\w+) heap per instance:\s+([-\d.]+) KB", line)
            if m:
                figures[m.group(1)] = float(m.group(2)) * 1024
    return figures


def quick_rows(results, platform):
    f = subjects(results, "quick", platform)
    heap = quick_heap(results / f"quick-{platform}.txt")
    rows = []
    for what, key, goal in (("a digit tap to its frame", "tap", 0.8), ("creation", "creation", None)):
        k, b, v = (f.get(f"quick.{n}.{key}", {}) for n in ("keypad", "spinbox", "vkb"))
        r = ratio(k.get("instructions"), b.get("instructions"))
        cpu = ratio(k.get("cpu"), b.get("cpu"))
        rows.append((what, platform, kinstr(k.get("instructions")), kinstr(b.get("instructions")),
                     kinstr(v.get("instructions")), f"{r:.2f}" if r else "-",
                     f"{cpu:.2f}" if cpu else "-", f"at most {goal:.1f}" if goal else "-",
                     verdict(r, goal) if goal else "-"))
    r = ratio(heap.get("keypad"), heap.get("spinbox"))
    rows.append(("heap per instance (N = 50)", platform,
                 *(kb(heap[n]) if n in heap else "-" for n in ("keypad", "spinbox", "vkb")),
                 f"{r:.2f}" if r else "-", "-", "-", "-"))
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
            "Instructions per input (callgrind, counted inside the measured intervals only, all "
            "threads), each keypad figure over the `QDoubleSpinBox` figure of the same run and "
            "platform; the hand-made keypad (17 `QPushButton`s, 2 `QLabel`s) beside them for "
            "reference. The spin box's figure for a touch is its keystroke.", ""]
    rows = []
    for platform in PLATFORMS:
        if (results / f"peers-{platform}.txt").exists():
            rows += [(what, platform, *rest) for what, *rest in goal_rows(results, platform)]
    out.append(table(["figure", "platform", "keypad", "QDoubleSpinBox", "hand-made keypad",
                      "ratio", "goal", "goal met"], rows))

    rows = []
    for platform in PLATFORMS:
        if (results / f"quick-{platform}.txt").exists():
            rows += quick_rows(results, platform)
    if rows:
        out += ["", "### Qt Quick keypad beside SpinBox and the Virtual Keyboard (`bench_quick`)", "",
                "Instructions per tap or creation (callgrind, all threads, the render thread's "
                "frame included), the `Eingabemaske` item over a QtQuick.Controls `SpinBox` of the "
                "same run and platform, the CPU time ratio of the native run beside it; the Virtual "
                "Keyboard for reference.", ""]
        out.append(table(["figure", "platform", "Eingabemaske", "SpinBox", "Virtual Keyboard",
                          "ratio", "CPU time ratio", "goal", "goal met"], rows))

    rows = []
    for platform in PLATFORMS:
        for kind in ("peers", "quick"):
            if (results / f"{kind}-{platform}.txt").exists():
                rows += detail_rows(results, kind, platform)
    out += ["", "### Every subject: instructions, CPU and wall time, paints and flushes", "",
            "Per interval: instructions from the callgrind run; CPU time (all threads, "
            "`CLOCK_PROCESS_CPUTIME_ID`) and wall time as medians of the native run (300 "
            "intervals, 100 for Quick creations); paints and flushes per interval, the mean of the "
            "native run. For Qt Widgets, paints are the paint events of all widgets and flushes "
            "the calls of `QBackingStore::flush`; for Qt Quick, the frames the window "
            "synchronised and swapped.", ""]
    out.append(table(["subject", "platform", "instructions", "CPU time", "wall time", "paints",
                      "flushes"], rows))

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


def replace_section(document, begin, end, section):
    """Puts `section`, which starts with the line `begin` and ends with `end`, in place of what
    stands from `begin` to `end` in the file `document`."""
    text = document.read_text()
    if begin not in text or end not in text:
        sys.exit(f"{document} lacks the marker lines {begin!r} and {end!r}")
    head, rest = text.split(begin, 1)
    tail = rest.split(end, 1)[1]
    document.write_text(head + section + tail)


def main():
    results, document = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    replace_section(document, BEGIN, END, section(results))


if __name__ == "__main__":
    main()
