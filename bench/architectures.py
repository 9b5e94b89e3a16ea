#!/usr/bin/env python3
"""Writes the core's instruction counts and the libraries' sizes on each architecture, from one
bench/measure run, into docs/performance.md.

Usage: bench/architectures.py DIRECTORY DOCUMENT

DIRECTORY is what bench/measure collected in build/default/bench/measured/architectures:
machine.txt (with how each architecture was measured, or why not), and per measured
architecture ARCH a folder ARCH/ with core.json and the callgrind dumps of bench_core's
callgrind run (one dump per benchmark, named after it) and libraries.txt (per installed shared
library: path, stripped file size, text, data, bss). The section replaces whatever stands between the document's two marker lines of its
own; nothing else is touched.
"""

import pathlib
import re
import sys

from tables import dumps, kb, replace_section, runs, table

BEGIN = "<!-- bench/measure, architectures: begin -->"
END = "<!-- bench/measure, architectures: end -->"
ARCHITECTURES = ("x86-64", "arm64", "armhf")


def counts(directory):
    """Instructions per iteration, per benchmark: its dump's total over the iterations its run
    took (a fixed number under callgrind)."""
    iterations = {re.sub(r"/iterations:\d+", "", name): run["iterations"]
                  for name, run in runs(directory / "core.json").items()}
    return {name: total / iterations[name] for name, total in dumps(directory)
            if name in iterations}


def libraries(directory):
    """Per library (its file name): stripped file size, text, data and bss in bytes."""
    figures = {}
    for line in (directory / "libraries.txt").read_text().splitlines():
        path, *sizes = line.split()
        figures[pathlib.PurePath(path).name] = tuple(int(s) for s in sizes)
    return figures


def count(value):
    return "-" if value is None else f"{value:,.0f}"


def share(value, base):
    return "-" if value is None or not base else f"{value / base:.2f}"


def section(directory):
    machine = dict(line.split(": ", 1)
                   for line in (directory / "machine.txt").read_text().splitlines() if ": " in line)
    measured = [a for a in ARCHITECTURES if (directory / a / "core.json").exists()]
    out = [BEGIN, ""]
    out.append(table(["", ""], list(machine.items())))

    per = {a: counts(directory / a) for a in measured}
    names = list(per.get("x86-64") or next(iter(per.values()), {}))
    rows = []
    for name in names:
        base = per.get("x86-64", {}).get(name)
        figures = [per.get(a, {}).get(name) for a in ARCHITECTURES]
        rows.append((f"`{name}`", *(count(f) for f in figures),
                     *(share(f, base) for f in figures[1:])))
    out += ["", "Instructions per operation (`bench_core` under callgrind, counted inside the timed "
            "work only, the average of a fixed number of iterations), and each ARM count over the "
            "x86-64 count.", ""]
    out.append(table(["operation", *ARCHITECTURES, "arm64 / x86-64", "armhf / x86-64"], rows))

    sizes = {a: libraries(directory / a) for a in measured}
    names = sorted({n for figures in sizes.values() for n in figures})
    totals = {a: [sum(f[i] for f in sizes[a].values()) for i in range(4)] for a in measured}
    rows = []
    for name, pick in [(n, lambda a, n=n: sizes[a].get(n)) for n in names] + [
            ("together", lambda a: totals[a])]:
        cells = [pick(a) if a in sizes else None for a in ARCHITECTURES]
        label = f"`{name}`" if name != "together" else "**together**"
        rows.append((label, *(kb(c[0]) if c else "-" for c in cells),
                     *(kb(c[1]) if c else "-" for c in cells),
                     *(kb(c[2] + c[3]) if c else "-" for c in cells)))
    out += ["", "The shared libraries the build installs, which its packages ship, stripped: "
            "the file's size, and the text and the data with bss as `size` of each "
            "architecture's binutils counts them (text: the code with the read-only data, the "
            "symbol and unwind tables).", ""]
    out.append(table(["library", *(f"file {a}" for a in ARCHITECTURES),
                      *(f"text {a}" for a in ARCHITECTURES),
                      *(f"data+bss {a}" for a in ARCHITECTURES)], rows))
    out += ["", END]
    return "\n".join(out)


def main():
    directory, document = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    replace_section(document, BEGIN, END, section(directory))


if __name__ == "__main__":
    main()
