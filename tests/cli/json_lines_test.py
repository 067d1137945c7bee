#!/usr/bin/env python3
"""quorvane-calc batch --json read back with Python's own json module.

Every output line must be one JSON object that a standard parser takes, and
hold what the CSV output of the same file holds: the line number, the two
fields as given (bytes that are not UTF-8 as U+FFFD), the figures and the
error; with --datetime also what really passed (ElapsedSeconds, the wall-clock
TotalSeconds unless the file's case says otherwise, and LegalTimeChanges). The
same for patroni --json against its tab-separated table, and for
the object of scadenza --json against its readable lines.

    json_lines_test.py PATH_TO_QUORVANE_CALC
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

FIGURES = ["Years", "Months", "Days", "TotalDays", "Weeks", "WorkingDays",
           "Saturdays", "Sundays", "Holidays"]
TIME_FIGURES = ["Hours", "Minutes", "Seconds", "TotalHours", "TotalMinutes", "TotalSeconds"]

# What really passed where the clocks changed: (case, line) -> (ElapsedSeconds,
# LegalTimeChanges).
ELAPSED = {
    ("across legal time", 1): (25200, ["2027-03-28T02:00:00+01:00"]),
    ("across legal time", 2): (32400, ["2027-10-31T03:00:00+02:00"]),
    ("across legal time", 3): (32400, ["2027-10-31T03:00:00+02:00"]),
}

# (name, options, file content)
CASES = [
    ("spreadsheet", [],
     b'\xef\xbb\xbfInizio;Fine\r\n"01/01/2005";"31/12/2005"\r\n\r\n'
     b'"15/01/2009";"10/03/2009"\r\n31/02/2009;01/03/2009\r\n'),
    ("quotes and escapes", [],
     b'01/01/2009,"a ""quoted"" \\ end"\n"back\\slash",x\n'
     b'"tab\there",02/01/2009\n"\x01control",02/01/2009\n'),
    ("other encodings", [],
     b'01/01/2009,caff\xe8\n\x93virgolette\x94,02/01/2009\n'),
    ("line ends", [], b'01/01/2009,02/01/2009\r05/01/2009,2009-01-09\r\rx\r'),
    ("date and time", ["--datetime"],
     b'2009-01-01T08:00:00,03/01/2009 16:00:00\n01/01/2009,03/01/2009\n'),
    ("across legal time", ["--datetime"],
     b'27/03/2027 22:00:00,28/03/2027 06:00:00\n30/10/2027 22:00:00,31/10/2027 06:00:00\n'
     b'"31/10/2027 06:00:00","30/10/2027 22:00:00"\n'),
    ("tab chosen", ["--delimiter", "tab", "--saturday-holiday"],
     b'01/01/2009\t31/12/2009\n'),
    ("a wide export, columns by name", ["--colonne", "Dal,Al"],
     b'Nome;Dal;Note;Al\r\n"Rossi; Mario";01/01/2009;"il ""ponte""";02/01/2009\r\n'
     b'Bianchi;31/02/2009;;01/03/2009\r\n;;;\r\nVerdi;01/01/2009\r\n'),
    ("a wide export without a header, dates month first", ["--colonne", "3,1", "--ordine", "mga"],
     b'01/31/2009,x,01/02/2009,\x01y\n31/01/2009,z,02/01/2009,\n'),
]

# The CSV columns of start and end, and the JSON keys of the others, for a
# wide case: (start, end) by position, from 1.
WIDE = {"a wide export, columns by name": (2, 4),
        "a wide export without a header, dates month first": (3, 1)}


def run(tool, args, path):
    done = subprocess.run([tool, "batch", *args, path], capture_output=True, check=False)
    if done.returncode not in (0, 1):
        raise AssertionError(f"exit status {done.returncode}: {done.stderr!r}")
    return done.stdout


def other_commands(tool):
    """The failures of patroni --json and scadenza --json."""
    failures = 0
    table = subprocess.run([tool, "patroni"], capture_output=True, check=True).stdout
    lines = subprocess.run([tool, "patroni", "--json"], capture_output=True, check=True).stdout
    rows = [dict(zip(["comune", "sigla", "regola", "festa"], row.split("\t")))
            for row in table.decode("utf-8").splitlines()]
    objects = [json.loads(line) for line in lines.decode("utf-8").splitlines()]
    if objects != rows or not rows:
        print(f"patroni: {len(objects)} JSON lines differ from {len(rows)} table rows")
        failures += 1
    args = [tool, "scadenza", "30/05/2027", "30", "--patrono", "Roma"]
    readable = subprocess.run(args, capture_output=True, check=True).stdout.decode("utf-8")
    obj = json.loads(subprocess.run(args + ["--json"], capture_output=True, check=True).stdout)
    day, month, year = readable.splitlines()[0].split("/")
    if obj != {"Result": f"{year}-{month}-{day}", "Steps": readable.splitlines()[1:]}:
        print(f"scadenza: {obj!r} is not {readable!r}")
        failures += 1
    return failures


def main():
    tool = sys.argv[1]
    failures = other_commands(tool)
    for name, options, content in CASES:
        with tempfile.NamedTemporaryFile(delete=False) as f:
            f.write(content)
            path = f.name
        try:
            json_out = run(tool, options + ["--json"], path)
            csv_out = run(tool, options, path)
        finally:
            os.unlink(path)
        delimiter = "\t" if "tab" in options else (";" if b";" in content.split(b"\n")[0] else ",")
        text = csv_out.decode("utf-8", errors="replace").lstrip("\ufeff")
        reader = csv.reader(io.StringIO(text, newline=""), delimiter=delimiter)
        header = next(reader)
        rows = [dict(zip(header, values)) for values in reader]
        # In a wide file the input's columns come after "line", under their names.
        wide = WIDE.get(name)
        inputs = header[1:header.index("Years")]
        figures = FIGURES + (TIME_FIGURES if "--datetime" in options else [])
        lines = json_out.split(b"\n")
        if lines[-1] != b"":
            print(f"{name}: the output does not end with a line feed")
            failures += 1
        lines = lines[:-1]
        if len(lines) != len(rows):
            print(f"{name}: {len(lines)} JSON lines for {len(rows)} CSV rows")
            failures += 1
            continue
        for line, row in zip(lines, rows):
            try:
                obj = json.loads(line.decode("utf-8"))
            except (UnicodeDecodeError, json.JSONDecodeError) as e:
                print(f"{name}: not a JSON line: {line!r}: {e}")
                failures += 1
                continue
            expected = {"line": int(row["line"])}
            if wide:
                expected["start"] = row[inputs[wide[0] - 1]]
                expected["end"] = row[inputs[wide[1] - 1]]
                expected["fields"] = {key: row[key] for i, key in enumerate(inputs)
                                      if i + 1 not in wide}
            else:
                expected["start"], expected["end"] = row["start"], row["end"]
            if row["error"]:
                expected["error"] = row["error"]
            else:
                expected.update({k: int(row[k]) for k in figures})
                if "--datetime" in options:
                    elapsed, changes = ELAPSED.get((name, expected["line"]),
                                                   (int(row["TotalSeconds"]), []))
                    expected.update({"ElapsedSeconds": elapsed, "LegalTimeChanges": changes})
                expected["error"] = None
            if obj != expected or list(obj) != list(expected):
                print(f"{name}: {obj!r}\n  instead of {expected!r}")
                failures += 1
    if failures:
        print(f"{failures} failures")
        return 1
    print(f"ok: {len(CASES)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
