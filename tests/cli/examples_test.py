#!/usr/bin/env python3
"""Runs every example of the READMEs and manual pages as a reader would.

An example is a line "$ COMMAND" of a code block (of a Markdown file) or of an
.EX block (of a manual page, read as man shows it), and the lines after it up
to the next "$ " or the block's end are what it prints, standard error
included. Each document gets a folder of its own, shared by its examples in
their order; "$ cat FILE" of a file that is not there yet makes it with the
lines shown, as a reader would have made it before running what follows.

Every command runs in bash with quorvane-calc first on the PATH, in the
C.UTF-8 locale (the system's reasons in English) and under TZ=Europe/Rome.
The examples of "oggi" and "adesso" run under faketime, from 18/12/2026
10:30:15, the moment they were shown for; the others without it, since
libfaketime opens files of its own in the process, which would take the
place of a standard stream an example closes.

usage: examples_test.py QUORVANE-CALC DOCUMENT...
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

CLOCK = "@2026-12-18 10:30:15"
START_MARK = "@@example@@"
END_MARK = "@@end@@"


def markdown_blocks(path):
    """The fenced code blocks of a Markdown file: (first line number, lines)."""
    blocks, block, start = [], None, 0
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("```"):
                if block is None:
                    block, start = [], number + 1
                else:
                    blocks.append((start, block))
                    block = None
            elif block is not None:
                block.append(line)
    if block is not None:
        sys.exit(f"{path}: the code block from line {start} does not close")
    return blocks


def manual_blocks(path):
    """The .EX blocks of a manual page, as man renders them."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    starts = [source[: m.start()].count("\n") + 2 for m in re.finditer(r"^\.EX$", source, re.M)]
    marked = re.sub(r"^\.EX$", ".EX\n" + START_MARK, source, flags=re.M)
    marked = re.sub(r"^\.EE$", END_MARK + "\n.EE", marked, flags=re.M)
    rendered = subprocess.run(
        ["groff", "-man", "-Tutf8", "-P-cbou", "-K", "utf8", "-rLL=1000n"],
        input=marked.encode(), capture_output=True, check=True).stdout.decode()
    blocks, block, indent = [], None, 0
    for line in rendered.split("\n"):
        if line.strip() == START_MARK:
            block, indent = [], len(line) - len(line.lstrip())
        elif line.strip() == END_MARK:
            blocks.append(block)
            block = None
        elif block is not None:
            if line[:indent].strip():
                sys.exit(f"{path}: an example line sits left of its block: {line!r}")
            block.append(line[indent:])
    if len(blocks) != len(starts):
        sys.exit(f"{path}: {len(starts)} .EX blocks but {len(blocks)} rendered")
    return list(zip(starts, blocks))


def examples(blocks):
    """(line number, command, lines shown) of every "$ " line of the blocks."""
    found = []
    for start, lines in blocks:
        shown = None
        for offset, line in enumerate(lines):
            if line.startswith("$ "):
                shown = []
                found.append((start + offset, line[2:], shown))
            elif shown is not None:
                shown.append(line)
    return found


def file_to_make(command, folder):
    """The file a "cat FILE" shows, when it is not there yet."""
    words = shlex.split(command)
    if len(words) == 2 and words[0] == "cat" and not re.search(r"[|;&<>$`]", command):
        path = os.path.join(folder, words[1])
        if not os.path.exists(path):
            return path
    return None


def main():
    tool, documents = os.path.abspath(sys.argv[1]), sys.argv[2:]
    faketime = shutil.which("faketime")
    if not faketime:
        sys.exit("faketime is needed to hold the clock (Debian package faketime)")
    env = {
        "PATH": os.path.dirname(tool) + ":/usr/bin:/bin",
        "LC_ALL": "C.UTF-8",
        "TZ": "Europe/Rome",
        "HOME": "/nonexistent",
        # The clock starts at CLOCK and runs; the waits of batch keep the real one.
        "DONT_FAKE_MONOTONIC": "1",
        # Under qemu-user (a cross build) libfaketime holds the emulator's clock,
        # which the emulated tool reads; the tool's own loader is not given it.
        "QEMU_UNSET_ENV": "LD_PRELOAD",
    }
    # libfaketime comes before the sanitizer's runtime in a sanitized build.
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0").lstrip(":")

    failures, ran = [], 0
    for document in documents:
        blocks = manual_blocks(document) if document.endswith(".1") else markdown_blocks(document)
        with tempfile.TemporaryDirectory() as folder:
            for number, command, shown in examples(blocks):
                made = file_to_make(command, folder)
                if made:
                    with open(made, "w", encoding="utf-8") as f:
                        f.write("".join(line + "\n" for line in shown))
                    continue
                clock = [faketime, "-f", CLOCK] if re.search(r"\b(oggi|adesso)\b", command) else []
                run = subprocess.run(
                    clock + ["bash", "-c", command], cwd=folder, env=env,
                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                    stderr=subprocess.STDOUT, timeout=60)
                ran += 1
                printed = run.stdout.decode("utf-8", "replace").split("\n")
                if printed and printed[-1] == "":
                    printed.pop()
                if [l.rstrip() for l in printed] != [l.rstrip() for l in shown]:
                    failures.append((document, number, command, shown, printed))

    sys.stdout.flush()
    for document, number, command, shown, printed in failures:
        print(f"{document}:{number}: $ {command}")
        print("  shown:\n" + "".join(f"    {l}\n" for l in shown), end="")
        print("  printed:\n" + "".join(f"    {l}\n" for l in printed), end="")
    sys.stdout.flush()
    if not ran:
        sys.exit("no example found")
    if failures:
        sys.exit(f"{len(failures)} of the examples print something else than they show")


if __name__ == "__main__":
    main()
