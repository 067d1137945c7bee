#!/usr/bin/env python3
"""The bash completion of --patrono as a user meets it: an interactive bash on
a terminal of its own, the completion sourced, a word typed and Tab pressed.
What readline leaves on the line must be a word the shell reads in one piece
(no quote left open) and that the tool takes: the command then runs with exit
status 0.

    completion_readline_test.py COMPLETION_SCRIPT PATH_TO_QUORVANE_CALC
"""
import os
import pty
import re
import select
import sys
import time

# (typed after --patrono, the word readline leaves)
CASES = [
    ("L'", "L'Aquila'"),
    ('"L\'', '"L\'Aquila"'),
    ("'Reggio E", "'Reggio Emilia'"),
    ("Reggio\\ E", "Reggio\\ Emilia"),
    ("l\\'aq", "L\\'Aquila"),
    ("laq", "L\\'Aquila"),
    ("forl", "Forlì"),
    ('"forl', '"Forlì"'),
    ("RM", "Roma"),
    ("bolz", "Bolzano"),
]

PREFIX = "quorvane-calc periodo 01/01/2027 31/12/2027 --patrono "


class Shell:
    def __init__(self, completion, tool_dir):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.environ["PATH"] = tool_dir + os.pathsep + os.environ.get("PATH", "")
            os.environ["INPUTRC"] = "/dev/null"
            os.environ["LC_ALL"] = "C.UTF-8"
            os.execvp("bash", ["bash", "--norc", "--noprofile", "-i"])
        self.output = b""
        # Ctrl-T prints the line being edited between markers.
        self.send("PS1='$ '; source '%s'; bind -x '\"\\C-t\": printf \"<<%%s>>\\n\" "
                  "\"$READLINE_LINE\"'; echo READY\n" % completion)
        self.wait_for(rb"READY\r?\n")

    def send(self, text):
        os.write(self.fd, text.encode("utf-8"))

    def wait_for(self, pattern, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            match = re.search(pattern, self.output)
            if match:
                self.output = self.output[match.end():]
                return match
            ready, _, _ = select.select([self.fd], [], [], 0.1)
            if ready:
                try:
                    self.output += os.read(self.fd, 4096)
                except OSError:
                    break
        raise AssertionError(f"no {pattern!r} in {self.output!r}")

    def complete(self, typed):
        """The line after typing PREFIX + typed and Tab."""
        self.send(PREFIX + typed + "\t")
        time.sleep(0.3)  # the completion runs the tool once
        self.send("\x14")
        return self.wait_for(rb"<<([^\n]*)>>\r?\n").group(1).decode("utf-8")

    def discard_line(self):
        """Drops the line being edited and waits for the shell to be ready again."""
        self.send("\x03")
        time.sleep(0.2)
        self.send("echo SYNC\n")
        self.wait_for(rb"SYNC\r?\n")

    def run_line(self):
        """Runs the line being edited; its exit status."""
        self.send("\x05 >/dev/null; echo STATUS=$?\n")
        return int(self.wait_for(rb"STATUS=(\d+)").group(1))


def main():
    completion, tool = sys.argv[1], os.path.abspath(sys.argv[2])
    shell = Shell(completion, os.path.dirname(tool))
    failures = 0
    for typed, word in CASES:
        line = shell.complete(typed)
        if line != PREFIX + word + " ":
            print(f"FAIL: {typed!r} completed to {line!r}, not {PREFIX + word + ' '!r}")
            failures += 1
            shell.discard_line()
            continue
        status = shell.run_line()
        if status != 0:
            print(f"FAIL: the completed line {line!r} ended with status {status}")
            failures += 1
    shell.send("exit\n")
    if failures:
        print(f"{failures} failures")
        return 1
    print(f"ok: {len(CASES)} words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
