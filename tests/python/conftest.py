"""What the tests of the module share: the built quorvane-calc, run on the
same rows as the module, and the comparison of the two, row for row.

The module is imported from the build tree (PYTHONPATH) and the tool is the
one the same build made (QUORVANE_CALC); ctest sets both.
"""
import json
import os
import subprocess

import numpy as np

CALC = os.environ["QUORVANE_CALC"]

DATE_KEYS = ["Years", "Months", "Days", "TotalDays", "Weeks", "WorkingDays",
             "Saturdays", "Sundays", "Holidays"]
TIME_KEYS = ["Hours", "Minutes", "Seconds", "TotalHours", "TotalMinutes", "TotalSeconds"]
# What really passed across the changes of legal time, after the figures.
LEGAL_TIME_KEYS = ["ElapsedSeconds", "LegalTimeChanges"]


def calc(*args, stdin=None):
    """quorvane-calc with these arguments; its exit status, output and errors."""
    return subprocess.run([CALC, *args], input=stdin, capture_output=True, check=False)


# The names the tool gives its arguments in a message: "... (data)".
ARGUMENT_NAMES = ("data", "N", "inizio", "fine", "anno")


def cli_message(stderr):
    """The message of the tool's standard error as the module gives it: without
    the program's name, the argument named at the end, or the usage text, on one
    line."""
    text = stderr.decode("utf-8")
    text = text.split("\nuso:", 1)[0].rstrip("\n")
    assert text.startswith("quorvane-calc: "), text
    text = text[len("quorvane-calc: "):]
    if text.endswith(")") and " (" in text:
        named = text[text.rindex(" (") + 2:]
        if named.startswith(ARGUMENT_NAMES):
            text = text[:text.rindex(" (")]
    return text.replace("\n", " ")


def iso(values):
    """Dates or date-times as ISO texts, as a script writes them for batch."""
    unit = np.datetime_data(values.dtype)[0]
    return np.datetime_as_string(values, unit="D" if unit == "D" else "s")


def batch_rows(starts, ends, *options):
    """batch --json on the periods from starts to ends, one object per row."""
    lines = "".join(f"{s},{e}\n" for s, e in zip(iso(starts), iso(ends)))
    done = calc("batch", "--json", *options, "-", stdin=lines.encode("utf-8"))
    assert done.returncode in (0, 1), done.stderr
    rows = [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]
    assert len(rows) == len(starts)
    return rows


def assert_same_rows(result, rows, keys):
    """The module's result holds the tool's rows: the figures of the good ones,
    the messages of the refused ones."""
    errors = [row["error"] for row in rows]
    np.testing.assert_array_equal(result["Errore"], [e is not None for e in errors])
    assert list(result["Messaggio"]) == errors
    for key in keys:
        if key == "LegalTimeChanges":
            assert [list(changes) for changes in result[key]] == [row.get(key, []) for row in rows]
            continue
        expected = [row.get(key, 0) for row in rows]
        np.testing.assert_array_equal(result[key], expected, err_msg=key)
