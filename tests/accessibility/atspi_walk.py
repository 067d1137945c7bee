"""Drives the running program from outside through AT-SPI, as a screen reader
does, and checks what it meets. Run by atspi_walk.sh, which starts the
program on a virtual X display with an accessibility bus of its own.

    atspi_walk.py STARTED_FILE

STARTED_FILE is where the stand-ins for the HTML viewer and the date and time
settings note that they were started.
"""

import datetime
import os
import subprocess
import sys
import time

import pyatspi

STARTED = sys.argv[1]

# A press is acknowledged at once and carried out afterwards. Blocking, the
# calculator's press took 0.83-0.91 s (its fade-in) and About's never ended;
# a reply over the bus takes a few milliseconds. 0.2 s keeps a wide margin
# for a loaded machine while still telling the two apart.
PRESS_REPLY_SECONDS = 0.2
WAIT_SECONDS = 10

MONTHS = ["gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio",
          "agosto", "settembre", "ottobre", "novembre", "dicembre"]
WEEKDAYS = ["lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"]

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def fresh(node):
    # What the program changed since the last look, not what the client kept.
    try:
        node.clear_cache()
    except Exception:
        pass
    return node


def descendants(node, depth=0):
    if node is None or depth > 16:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from descendants(child, depth + 1)


def state(node, kind):
    return fresh(node).getState().contains(kind)


def wait_for(find, timeout=WAIT_SECONDS):
    end = time.monotonic() + timeout
    while True:
        found = find()
        if found or time.monotonic() > end:
            return found
        time.sleep(0.05)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Quorvane":
            return app
    return None


def read(node, what):
    """What `what` reads of a node, or None when the node went while read."""
    try:
        return what(node)
    except Exception:
        return None


def windows(app):
    # The windows as listed now; one that closes while listed is left out.
    count = read(fresh(app), lambda a: a.childCount) or 0
    listed = (read(app, lambda a: a.getChildAtIndex(i)) for i in range(count))
    return [w for w in listed if w is not None]


def window(app, name):
    return next((w for w in windows(app) if read(w, lambda w: w.name) == name), None)


def closed(app, name):
    # One look at the window, not two: it may go between them. One that went
    # while its state was read is closed if it is gone from the list too.
    shown = window(app, name)
    if shown is None:
        return True
    showing = read(shown, lambda w: state(w, pyatspi.STATE_SHOWING))
    return not showing if showing is not None else window(app, name) is None


def find(root, role=None, name=None, description=None, showing=False):
    for node in descendants(fresh(root)):
        try:
            if role and node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and not fresh(node).description.startswith(description):
                continue
            if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
        except Exception:
            continue
        return node
    return None


def find_all(root, role, name=None, showing=False):
    found = []
    for node in descendants(fresh(root)):
        try:
            if node.getRoleName() != role or (name is not None and node.name != name):
                continue
            if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
        except Exception:
            continue
        found.append(node)
    return found


def press(node, action_name="Press"):
    """Runs the action and returns how long the call took to come back."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    index = names.index(action_name) if action_name in names else 0
    started = time.monotonic()
    actions.doAction(index)
    return time.monotonic() - started


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    time.sleep(0.3)


def focused(root):
    return next((n for n in descendants(fresh(root))
                 if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def started_tools():
    if not os.path.exists(STARTED):
        return ""
    with open(STARTED) as notes:
        return notes.read()


def spoken_date(day):
    return f"{WEEKDAYS[day.weekday()]} {day.day} {MONTHS[day.month - 1]} {day.year}"


# -- the windows' roles and names ---------------------------------------------

app = wait_for(application, 30)
if not check(app is not None, "the program is on the accessibility bus"):
    sys.exit(1)
main = wait_for(lambda: window(app, "Quorvane 2.0"))
if not check(main is not None, "the main window is named by its caption"):
    sys.exit(1)
check(main.getRoleName() == "frame", f"the main window is a frame (is {main.getRoleName()})")
for group in ["data inizio", "data fine", "ora inizio", "ora fine"]:
    box = find(main, "panel", group)
    check(box is not None and box.childCount == 3
          and all(box.getChildAtIndex(i).getRoleName() == "text" for i in range(3)),
          f'"{group}" is a panel of three fields')
separators = [n for n in descendants(main) if n.name in ("/", ":")]
check(not separators, "no separator is read out")

# -- Shift+Tab from "Calcola" lands on the selected mode ----------------------

calcola = find(main, "push button", "Calcola")
modes = {name: find(main, "radio button", name) for name in ["Ora", "Data+Ora", "Data"]}
check(all(modes.values()), "the three modes are radio buttons")


def shift_tab_from_calcola_lands_on(mode):
    calcola.queryComponent().grabFocus()
    wait_for(lambda: state(calcola, pyatspi.STATE_FOCUSED), 3)
    keys("shift+Tab", "shift+Tab")  # past the pushpin, into the mode group
    landed = focused(main)
    check(landed is not None and landed.name == mode,
          f'Shift+Tab from "Calcola" lands on "{mode}" (on {landed.name if landed else None})')
    check(state(modes[mode], pyatspi.STATE_CHECKED), f'"{mode}" is still the mode')


subprocess.run(["xdotool", "search", "--name", "Quorvane 2.0", "windowfocus"], check=False)
shift_tab_from_calcola_lands_on("Ora")
press(modes["Data"])
check(wait_for(lambda: state(modes["Data"], pyatspi.STATE_CHECKED), 3),
      '"Data" is chosen through its action')
shift_tab_from_calcola_lands_on("Data")

# -- the explanation on each total, changing with the options -----------------

titles = ["Totale giorni", "Totale settimane", "Totale giorni lavorativi", "Totale sabati",
          "Totale domeniche", "Totale festivi", "Totale ore", "Totale minuti", "Totale secondi"]
totals = {title: find(main, "label", description=title + "\n") for title in titles}
for title, box in totals.items():
    check(box is not None and len(fresh(box).description.split("\n")) >= 2,
          f'the "{title}" box reads its explanation')

whole_day = find(main, "check box", "Calcola la data 'Fine' come giorno intero")
saturdays = find(main, "check box", "Calcola il sabato come festivo")
options = [
    ("Totale giorni", whole_day, "la data 'Inizio' e la data 'Fine' esclusa",
     "la data 'Inizio' e la data 'Fine' inclusa"),
    ("Totale giorni lavorativi", saturdays, "Giorni lavorativi (inclusi i sabati)",
     "Giorni lavorativi (esclusi i sabati, le domeniche e i festivi)"),
    ("Totale festivi", saturdays,
     "Indica il numero dei giorni festivi (inclusi quelli coincidenti con il sabato)",
     "Indica il numero dei giorni festivi (esclusi quelli coincidenti con il sabato)"),
]
for title, _, before, _ in options:
    check(before in fresh(totals[title]).description, f'"{title}" explains "{before}"')
for box in {whole_day, saturdays}:
    press(box, "Toggle")
for title, _, before, after in options:
    changed = wait_for(lambda: after in fresh(totals[title]).description, 3)
    check(changed and before not in fresh(totals[title]).description,
          f'ticked, "{title}" explains "{after}"')
for box in {whole_day, saturdays}:
    press(box, "Toggle")
for title, _, before, _ in options:
    check(wait_for(lambda: before in fresh(totals[title]).description, 3),
          f'unticked again, "{title}" explains "{before}"')

# The balloon itself, under the pointer: a tooltip with the title and text.
extents = totals["Totale settimane"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(extents.x + 5), str(extents.y + 5)], check=True)
subprocess.run(["xdotool", "mousemove", str(extents.x + 8), str(extents.y + 6)], check=True)
balloon = wait_for(lambda: next((w for w in windows(app)
                                 if read(w, lambda w: w.getRoleName()) == "tool tip"), None), 5)
check(balloon is not None and balloon.name == "Totale settimane"
      and fresh(balloon).description
      == "Indica il numero di settimane presenti nel periodo indicato",
      "the balloon is a tooltip with its title and text")
subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)

# -- the calendar's cells say what their colours say --------------------------


DAY_CELLS = 42


def open_calendar(month):
    button = find(main, "push button", "Scegli la data dal calendario", showing=True)
    press(button)
    # A walk of the tree is no snapshot: one under way as the panel appears
    # passes the first cells still hidden and finds only the last ones shown.
    # The calendar is open once a walk finds the whole grid shown.
    cells = []

    def whole_grid():
        cells[:] = [c for c in find_all(main, "push button", showing=True) if c.name.isdigit()]
        return len(cells) >= DAY_CELLS

    wait_for(whole_grid)
    check(len(cells) == DAY_CELLS,
          f"the calendar of {month} shows {DAY_CELLS} day cells (shows {len(cells)})")
    return cells


def check_month(cells, year, month, holidays):
    today = datetime.date.today()
    first = datetime.date(year, month, 1)
    for cell in cells:
        text = fresh(cell).description
        if not state(cell, pyatspi.STATE_ENABLED):
            continue  # a day of the month before or after
        day = datetime.date(year, month, int(cell.name))
        words = spoken_date(day)
        if day in holidays:
            words += f", festivo ({holidays[day]})"
        if day == today:
            words += ", oggi"
        if text != words:
            check(False, f"{first:%m/%Y}: day {day.day} reads {words!r} (reads {text!r})")
            return
    check(True, f"{first:%m/%Y}: every day reads its date, festivo, domenica and oggi rightly")


today = datetime.date.today()
cells = open_calendar(f"{today:%m/%Y}")
national = {datetime.date(today.year, 1, 1): "Capodanno", datetime.date(today.year, 1, 6): "Epifania",
            datetime.date(today.year, 4, 25): "Festa della Liberazione",
            datetime.date(today.year, 5, 1): "Festa del Lavoro",
            datetime.date(today.year, 6, 2): "Festa della Repubblica",
            datetime.date(today.year, 8, 15): "Assunzione",
            datetime.date(today.year, 11, 1): "Ognissanti",
            datetime.date(today.year, 12, 8): "Immacolata Concezione",
            datetime.date(today.year, 12, 25): "Natale",
            datetime.date(today.year, 12, 26): "Santo Stefano"}
today_cell = [c for c in cells if ", oggi" in fresh(c).description]
check(len(today_cell) == 1 and today_cell[0].name == str(today.day),
      f"today's cell, and only it, says oggi")
sundays = [c for c in cells if state(c, pyatspi.STATE_ENABLED)
           and fresh(c).description.startswith("domenica ")]
check(all(datetime.date(today.year, today.month, int(c.name)).weekday() == 6 for c in sundays)
      and len(sundays) >= 4, "the Sundays, and only they, say domenica")
# December of this year, whatever today is: the month of three holidays.
keys("Escape")
for field, text in [("mese inizio", "12"), ("anno inizio", str(today.year))]:
    find(main, "text", field).queryEditableText().setTextContents(text)
december = open_calendar(f"12/{today.year}")
natale = [c for c in december if c.name == "25" and state(c, pyatspi.STATE_ENABLED)]
check(natale and fresh(natale[0]).description.startswith(
    spoken_date(datetime.date(today.year, 12, 25)) + ", festivo (Natale)"),
    "25 December says festivo (Natale)")
check_month(december, today.year, 12,
            {d: n for d, n in national.items() if d.month == 12 and d.year == today.year})
keys("Escape")

# -- each toolbar picture answers a press at once, its window opens after -----

# A button that stays pressed or not: the bridge of newer Qt versions reads it
# as a toggle button, older ones as a push button; both give its checked state.
pin_name = "Consente di mantenere la finestra attiva sempre in primo piano"
pin = find(main, "toggle button", pin_name) or find(main, "push button", pin_name)
check(pin is not None and not state(pin, pyatspi.STATE_CHECKED),
      "the pushpin is a toggle, not pressed at start")
if pin is not None:
    seconds = press(pin)
    check(seconds < PRESS_REPLY_SECONDS, f"the pushpin answers in {seconds:.3f} s")
    check(wait_for(lambda: state(pin, pyatspi.STATE_CHECKED), 3), "pressed, the pushpin is checked")
    press(pin)
    check(wait_for(lambda: not state(pin, pyatspi.STATE_CHECKED), 3), "pressed again, it is not")

pictures = {
    "calculator": "Visualizza una sezione che consente di eseguire somme e sottrazioni tra date o ore",
    "about": "Informazioni sul programma",
    "help": "Guida all'utilizzo del programma",
    "settings": "Modifica data e/o ora di sistema",
}
buttons = {key: find(main, "push button", name) for key, name in pictures.items()}
check(all(buttons.values()), "the four toolbar pictures are push buttons")

seconds = press(buttons["calculator"])
check(seconds < PRESS_REPLY_SECONDS, f"the calculator picture answers in {seconds:.3f} s")
calculator = wait_for(lambda: window(app, "Calcoli tra tempo e tra date"))
check(calculator is not None and calculator.getRoleName() == "frame",
      "the calculator opens, a frame named by its caption")
date_mode = calculator and find(calculator, "radio button", "Data")
if date_mode:
    press(date_mode)
    amount_unit = wait_for(lambda: find(calculator, "radio button", "Mesi", showing=True), 3)
    press(amount_unit)
    check(wait_for(lambda: find(calculator, "text", "mesi da sommare o sottrarre"), 3),
          "the amount box names the unit chosen")

seconds = press(buttons["about"])
check(seconds < PRESS_REPLY_SECONDS, f"the About picture answers in {seconds:.3f} s")
about = wait_for(lambda: window(app, "Informazioni"))
check(about is not None and about.getRoleName() == "dialog", "About opens, a dialog")
if about is not None:
    press(find(about, "push button", "Chiudi"))
    check(wait_for(lambda: closed(app, "Informazioni"), 5), "About closes by its Chiudi")

seconds = press(buttons["help"])
check(seconds < PRESS_REPLY_SECONDS, f"the help picture answers in {seconds:.3f} s")
check(wait_for(lambda: "HelpQuorvane.htm" in started_tools(), 5), "the help page goes to the viewer")

seconds = press(buttons["settings"])
check(seconds < PRESS_REPLY_SECONDS, f"the settings picture answers in {seconds:.3f} s")
check(wait_for(lambda: "gnome-control-center datetime" in started_tools(), 5),
      "the date and time settings start")

print(f"{len(failures)} failed" if failures else "all passed", flush=True)
sys.exit(1 if failures else 0)
