"""periodo and periodo_ore against quorvane-calc batch on the same periods:
random ones over the years of the date fields and the dates at their edges,
with each option."""
import itertools

import numpy as np
import pytest

import quorvane
from conftest import DATE_KEYS, LEGAL_TIME_KEYS, TIME_KEYS, assert_same_rows, batch_rows

FIRST = np.datetime64("1000-01-01")
LAST = np.datetime64("2100-12-31")

# Month ends, leap days and their neighbours, the limits of the years and the
# days just beyond them, years no field takes (of five digits, before the
# year 1), whose messages name the side at fault and why.
EDGE_DATES = np.array([
    "1000-01-01", "1000-02-28", "1000-03-01", "1600-02-29", "1700-02-28", "1700-03-01",
    "1899-12-30", "1900-02-28", "1900-03-01", "2000-02-29", "2004-02-29", "2009-01-31",
    "2009-04-30", "2009-12-31", "2027-06-29", "2100-02-28", "2100-12-31",
    "0999-12-31", "2101-01-01", "0028-02-29", "0001-01-01", "9999-12-31",
    "10000-01-01", "-0001-12-31",
], "datetime64[D]")


def random_days(rng, count, first=FIRST, last=LAST):
    span = (last - first).astype(int) + 1
    return first + rng.integers(0, span, count).astype("timedelta64[D]")


def edge_pairs():
    pairs = list(itertools.product(EDGE_DATES, EDGE_DATES))
    return np.array([p[0] for p in pairs]), np.array([p[1] for p in pairs])


def date_periods():
    rng = np.random.default_rng(29)
    starts, ends = random_days(rng, 4000), random_days(rng, 4000)
    # Short periods too, where a day more or less shows.
    near = starts[:1000] + rng.integers(-40, 40, 1000).astype("timedelta64[D]")
    edge_starts, edge_ends = edge_pairs()
    return (np.concatenate([starts, starts[:1000], edge_starts]),
            np.concatenate([ends, near, edge_ends]))


@pytest.fixture(scope="module", name="days_off")
def days_off_file(tmp_path_factory):
    path = tmp_path_factory.mktemp("festivi") / "chiusure.txt"
    path.write_text("# chiusure dell'ufficio\n24/12\n14/08/2027  # ponte\npasqua+60\n"
                    "1:lun:06\n2009-01-02\n", encoding="utf-8")
    return str(path)


# (name, keywords of the module, options of the tool); "FESTIVI" stands for the file.
OPTIONS = [
    ("plain", {}, []),
    ("whole day", {"giorno_intero": True}, ["--giorno-intero"]),
    ("Saturdays as holidays", {"sabato_festivo": True}, ["--sabato-festivo"]),
    ("patron of Roma", {"patrono": "Roma"}, ["--patrono", "Roma"]),
    ("days off of a file", {"festivi": "FESTIVI"}, ["--festivi", "FESTIVI"]),
    ("holidays by the law of each year", {"storico": True, "patrono": "Roma"},
     ["--storico", "--patrono", "Roma"]),
    ("all of them", {"giorno_intero": True, "sabato_festivo": True, "patrono": "bz",
                     "festivi": "FESTIVI"},
     ["--giorno-intero", "--sabato-festivo", "--patrono", "bz", "--festivi", "FESTIVI"]),
]


def with_file(keywords, options, path):
    keywords = {k: (path if v == "FESTIVI" else v) for k, v in keywords.items()}
    return keywords, [path if o == "FESTIVI" else o for o in options]


@pytest.mark.parametrize("name,keywords,options", OPTIONS, ids=[o[0] for o in OPTIONS])
def test_periodo_gives_the_rows_of_batch(name, keywords, options, days_off):
    keywords, options = with_file(keywords, options, days_off)
    starts, ends = date_periods()
    result = quorvane.periodo(starts, ends, **keywords)
    assert_same_rows(result, batch_rows(starts, ends, *options), DATE_KEYS)


def date_time_periods():
    rng = np.random.default_rng(2909)
    seconds = rng.integers(0, 86400, 4000).astype("timedelta64[s]")
    starts = random_days(rng, 4000).astype("datetime64[s]") + seconds
    ends = starts + rng.integers(-10 ** 9, 10 ** 9, 4000).astype("timedelta64[s]")
    # Around midnight and noon, where the day figures round, and on one day;
    # the clocks' changes of 2027 and 1893, a time they skipped and one they
    # showed twice.
    moments = np.array(["2027-03-28T02:30:00", "2027-03-28T03:00:00", "2027-10-31T02:30:00",
                        "2027-10-31T01:59:59", "1893-10-31T23:55:00", "1893-11-01T00:00:00",
                        "2009-01-01T00:00:00", "2009-01-01T08:00:00", "2009-01-01T11:59:59",
                        "2009-01-01T12:00:00", "2009-01-01T12:00:01", "2009-01-01T20:00:00",
                        "2009-01-02T00:00:00", "2009-01-03T16:00:00", "2100-12-31T23:59:59",
                        "1000-01-01T00:00:00", "0999-12-31T23:59:59", "2101-01-01T00:00:00",
                        "10000-01-01T12:00:00", "-0001-12-31T23:59:59"],
                       "datetime64[s]")
    pairs = list(itertools.product(moments, moments))
    return (np.concatenate([starts, [p[0] for p in pairs]]),
            np.concatenate([ends, [p[1] for p in pairs]]))


@pytest.mark.parametrize("name,keywords,options",
                         [o for o in OPTIONS if "giorno_intero" not in o[1]],
                         ids=[o[0] for o in OPTIONS if "giorno_intero" not in o[1]])
def test_periodo_ore_gives_the_rows_of_batch_datetime(name, keywords, options, days_off):
    keywords, options = with_file(keywords, options, days_off)
    starts, ends = date_time_periods()
    result = quorvane.periodo_ore(starts, ends, **keywords)
    assert_same_rows(result, batch_rows(starts, ends, "--data-ora", *options),
                     DATE_KEYS + TIME_KEYS + LEGAL_TIME_KEYS)


INCOMPLETE = ("- Impossibile eseguire il calcolo: dati incompleti - Verificare di aver inserito "
              "le date e/o le ore dove richiesto e riprovare.")
END_YEAR = ("Nella casella 'Data fine' è stata immesso un anno non valido! Verificare i dati e "
            "riprovare.")


# A refused row's message as a reader sees it: the side at fault and why, its
# dates written as a script writes them for batch, whatever the unit given.
@pytest.mark.parametrize("unit", ["D", "s"])
def test_a_refused_row_names_the_side_at_fault_and_why(unit):
    starts = np.array(["2101-01-01", "2009-01-01", "2101-01-01"], f"datetime64[{unit}]")
    ends = np.array(["2009-01-01", "0999-12-31", "2200-01-01"], f"datetime64[{unit}]")
    years = "è fuori dagli anni da 1000 a 2100"
    assert list(quorvane.periodo(starts, ends)["Messaggio"]) == [
        f"{INCOMPLETE} (inizio: l'anno 2101 {years})",
        f"{END_YEAR} (fine: l'anno 0999 {years})",
        f"{INCOMPLETE} (inizio: l'anno 2101 {years}; fine: l'anno 2200 {years})",
    ]
    assert quorvane.periodo_ore(starts, ends)["Messaggio"][1] == (
        f"{END_YEAR} (fine: l'anno 0999 {years})")


def test_the_keys_are_those_of_batch_json():
    day = np.array(["2009-01-01"], "datetime64[D]")
    assert list(quorvane.periodo(day, day)) == DATE_KEYS + ["Errore", "Messaggio"]
    assert list(quorvane.periodo_ore(day, day)) == (DATE_KEYS + TIME_KEYS + LEGAL_TIME_KEYS +
                                                    ["Errore", "Messaggio"])


# (keywords, figures chosen): the day counts alone, which take their own way,
# and a mix, which takes the way of every figure.
CHOSEN = [
    ({}, ["WorkingDays"]),
    ({"giorno_intero": True, "patrono": "Roma"}, ["Holidays", "Sundays", "WorkingDays"]),
    ({"sabato_festivo": True}, ["Saturdays", "Years"]),
    ({}, "TotalDays"),
]


@pytest.mark.parametrize("keywords,chosen", CHOSEN)
def test_the_figures_chosen_are_those_of_every_figure(keywords, chosen):
    starts, ends = date_periods()
    every = quorvane.periodo(starts, ends, **keywords)
    some = quorvane.periodo(starts, ends, cifre=chosen, **keywords)
    names = [chosen] if isinstance(chosen, str) else chosen
    assert list(some) == names + ["Errore", "Messaggio"]
    for key in some:
        assert some[key].tolist() == every[key].tolist(), key


def test_a_figure_the_mode_has_not_is_refused():
    day = np.array(["2009-01-01"], "datetime64[D]")
    with pytest.raises(ValueError, match="^cifra sconosciuta 'Hours': le cifre di periodo sono "
                                         "Years, Months, Days, TotalDays"):
        quorvane.periodo(day, day, cifre=["WorkingDays", "Hours"])
    assert list(quorvane.periodo_ore(day, day, cifre=["Hours"])) == ["Hours", "Errore",
                                                                     "Messaggio"]


def test_periodo_ore_says_what_really_passed_across_legal_time():
    starts = np.array(["2027-03-27T22:00:00", "2027-10-30T22:00:00", "2027-01-01T00:00:00",
                       "2027-03-28T02:30:00"], "datetime64[s]")
    ends = np.array(["2027-03-28T06:00:00", "2027-10-31T06:00:00", "2027-02-01T00:00:00",
                     "2027-03-28T06:00:00"], "datetime64[s]")
    result = quorvane.periodo_ore(starts, ends, cifre=["TotalSeconds", "ElapsedSeconds",
                                                       "LegalTimeChanges"])
    assert result["TotalSeconds"].tolist() == [28800, 28800, 2678400, 12600]
    assert result["ElapsedSeconds"].tolist() == [25200, 32400, 2678400, 9000]
    assert result["LegalTimeChanges"].tolist() == [("2027-03-28T02:00:00+01:00",),
                                                   ("2027-10-31T03:00:00+02:00",), (), ()]
