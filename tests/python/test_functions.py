"""lavorativi, pasqua, scadenza, patroni and Calendario against the commands
of quorvane-calc on the same inputs, and the refusals with its messages."""
import datetime
import json
import pickle

import numpy as np
import pytest

import quorvane
from conftest import calc, cli_message


def days(*texts):
    return np.array(texts, "datetime64[D]")


def lavorativi_of_tool(date, n, options):
    """The tool's answer for one date: the ISO date reached, or its message."""
    done = calc("lavorativi", np.datetime_as_string(date), str(n), "--json", *options)
    if done.returncode == 0:
        return json.loads(done.stdout)["Result"], None
    return None, cli_message(done.stderr)


# (date, n, keywords, options of the tool)
WORKDAYS = [
    ("2009-12-24", 1, {}, []),
    ("2009-01-02", 1, {"sabato_festivo": True}, ["--sabato-festivo"]),
    ("2009-01-03", -1, {}, []),
    ("2009-04-12", 0, {}, []),
    ("2027-06-28", 1, {"patrono": "Roma"}, ["--patrono", "Roma"]),
    ("2008-02-28", 1, {"sabato_festivo": True}, ["--sabato-festivo"]),
    ("1000-01-01", -1, {}, []),
    ("2100-12-30", 5, {}, []),
    ("1000-01-03", -2, {}, []),
    ("2100-12-31", 0, {}, []),
    ("0999-12-31", 1, {}, []),
    ("2101-01-01", 1, {}, []),
    ("2009-03-05", 10 ** 12, {}, []),
    ("1976-03-18", 1, {"storico": True}, ["--storico"]),
    ("1999-06-01", 1, {"storico": True}, ["--storico"]),
]


@pytest.mark.parametrize("date,n,keywords,options", WORKDAYS)
def test_lavorativi_gives_what_the_command_gives(date, n, keywords, options):
    result = quorvane.lavorativi(days(date), n, **keywords)
    reached, message = lavorativi_of_tool(np.datetime64(date), n, options)
    assert result["Messaggio"][0] == message
    assert result["Errore"][0] == (message is not None)
    assert (None if np.isnat(result["Result"][0]) else str(result["Result"][0])) == reached


def test_lavorativi_steps_each_date_by_its_own_count():
    rng = np.random.default_rng(1729)
    dates = np.datetime64("2000-01-01") + rng.integers(0, 12000, 60).astype("timedelta64[D]")
    counts = rng.integers(-400, 400, 60)
    result = quorvane.lavorativi(dates, counts, sabato_festivo=True)
    for i in range(60):
        reached, _ = lavorativi_of_tool(dates[i], counts[i], ["--sabato-festivo"])
        assert str(result["Result"][i]) == reached, (dates[i], counts[i])


def test_pasqua_gives_what_the_command_gives():
    years = [1000, 1583, 1818, 2008, 2009, 2038, 2100, 999, 2101, 0, -4]
    result = quorvane.pasqua(years)
    for i, year in enumerate(years):
        done = calc("pasqua", str(year), "--json")
        if done.returncode == 0:
            assert str(result["Result"][i]) == json.loads(done.stdout)["Result"], year
            assert result["Messaggio"][i] is None
        else:
            assert np.isnat(result["Result"][i]), year
            assert result["Messaggio"][i] == cli_message(done.stderr), year
    assert quorvane.pasqua(2009)["Result"] == np.datetime64("2009-04-12")


# (date, n, unit, keywords, options of the tool)
DEADLINES = [
    ("2025-07-15", 30, "giorni", {}, []),
    ("2014-07-15", 30, "giorni", {}, []),
    ("2027-10-28", 30, "giorni", {"senza_sabato": True}, ["--senza-sabato"]),
    ("2025-03-15", 6, "mesi", {}, []),
    ("2025-01-31", 1, "MESI", {}, []),
    ("2024-02-29", 1, "anni", {}, []),
    ("2027-01-26", 20, "giorni", {"ritroso": True}, ["--ritroso"]),
    ("2025-08-20", 20, "giorni", {"ritroso": True}, ["--ritroso"]),
    ("2025-08-10", 30, "giorni", {"senza_sospensione": True}, ["--senza-sospensione"]),
    ("2027-05-30", 30, "giorni", {"patrono": "Roma"}, ["--patrono", "Roma"]),
    ("2025-07-15", 400, "giorni", {}, []),
    # By the law of each year: no 2 June in 1999, no Epiphany in 1981.
    ("1999-05-03", 30, "giorni", {}, []),
    ("1980-12-07", 30, "giorni", {}, []),
    ("2016-08-26", 6, "mesi", {"patrono": "Milano"}, ["--patrono", "Milano"]),
]


@pytest.mark.parametrize("date,n,unit,keywords,options", DEADLINES)
def test_scadenza_gives_what_scadenza_json_gives(date, n, unit, keywords, options):
    result = quorvane.scadenza(datetime.date.fromisoformat(date), n, unit, **keywords)
    done = calc("scadenza", date, str(n), unit, "--json", *options)
    assert done.returncode == 0, done.stderr
    assert {"Result": result["Result"].isoformat(), "Steps": result["Steps"]} == \
        json.loads(done.stdout)


def test_scadenza_takes_a_date_in_any_form():
    expected = quorvane.scadenza(datetime.date(2025, 7, 15), 30)
    for date in [np.datetime64("2025-07-15"), np.datetime64("2025-07-15T00:00:00", "ns"),
                 "2025-07-15", datetime.datetime(2025, 7, 15)]:
        assert quorvane.scadenza(date, 30) == expected, date


@pytest.fixture(name="bad_file")
def bad_days_off_file(tmp_path):
    path = tmp_path / "chiusure.txt"
    path.write_text("24/12\n31/02/2027\n", encoding="utf-8")
    return str(path)


# (call of the module, arguments of the tool); "BAD" stands for a file with a bad line.
REFUSALS = [
    (lambda f: quorvane.scadenza("2025-01-01", 3, "settimane"),
     ["scadenza", "2025-01-01", "3", "settimane"]),
    (lambda f: quorvane.scadenza("2025-01-01", 0), ["scadenza", "2025-01-01", "0"]),
    (lambda f: quorvane.scadenza("1967-07-20", 30), ["scadenza", "1967-07-20", "30"]),
    (lambda f: quorvane.scadenza("1949-05-31", 30), ["scadenza", "1949-05-31", "30"]),
    (lambda f: quorvane.scadenza("2101-01-01", 3), ["scadenza", "2101-01-01", "3"]),
    (lambda f: quorvane.scadenza("0999-12-31", 3), ["scadenza", "0999-12-31", "3"]),
    (lambda f: quorvane.scadenza("2100-12-01", 2, "mesi"), ["scadenza", "2100-12-01", "2", "mesi"]),
    (lambda f: quorvane.scadenza("2025-01-01", 3, patrono="Milno"),
     ["scadenza", "2025-01-01", "3", "--patrono", "Milno"]),
    (lambda f: quorvane.Calendario(patrono="FC"),
     ["periodo", "2025-01-01", "2025-01-02", "--patrono", "FC"]),
    (lambda f: quorvane.Calendario(patrono="Xyzzyq"),
     ["periodo", "2025-01-01", "2025-01-02", "--patrono", "Xyzzyq"]),
    (lambda f: quorvane.Calendario(festivi=f),
     ["periodo", "2025-01-01", "2025-01-02", "--festivi", "BAD"]),
    (lambda f: quorvane.periodo(days("2025-01-01"), days("2025-01-02"), festivi=[f]),
     ["periodo", "2025-01-01", "2025-01-02", "--festivi", "BAD"]),
]


@pytest.mark.parametrize("call,arguments", REFUSALS)
def test_refused_arguments_raise_the_message_of_the_command_line(call, arguments, bad_file):
    done = calc(*[bad_file if a == "BAD" else a for a in arguments])
    assert done.returncode in (1, 2)
    with pytest.raises(ValueError) as raised:
        call(bad_file)
    assert str(raised.value) == cli_message(done.stderr)


def test_a_negative_term_points_to_ritroso():
    done = calc("scadenza", "2025-01-01", "-3")
    with pytest.raises(ValueError) as raised:
        quorvane.scadenza("2025-01-01", -3)
    assert str(raised.value) == cli_message(done.stderr).replace("--ritroso", "ritroso=True")


def test_a_file_too_large_or_missing_is_refused(tmp_path):
    large = tmp_path / "grande.txt"
    large.write_bytes(b"# " + b"x" * (1 << 20) + b"\n")
    done = calc("periodo", "2025-01-01", "2025-01-02", "--festivi", str(large))
    with pytest.raises(ValueError) as raised:
        quorvane.Calendario(festivi=large)
    assert str(raised.value) == cli_message(done.stderr)
    with pytest.raises(FileNotFoundError):
        quorvane.Calendario(festivi=tmp_path / "assente.txt")


def test_patroni_is_the_table_of_patroni_json():
    done = calc("patroni", "--json")
    assert quorvane.patroni() == [json.loads(line) for line in done.stdout.splitlines()]


@pytest.fixture(name="days_off")
def days_off_file(tmp_path):
    path = tmp_path / "chiusure.txt"
    path.write_text("14/08/2027  # ponte\n24/12\n", encoding="utf-8")
    return str(path)


def test_a_calendario_counts_as_its_keywords_do(days_off):
    starts, ends = days("2027-01-01", "2026-12-20"), days("2027-12-31", "2028-01-10")
    calendario = quorvane.Calendario(patrono="Roma", festivi=days_off)
    by_keywords = quorvane.periodo(starts, ends, patrono="Roma", festivi=days_off)
    for given in [calendario, pickle.loads(pickle.dumps(calendario))]:
        result = quorvane.periodo(starts, ends, calendario=given)
        assert {k: v.tolist() for k, v in result.items()} == \
            {k: v.tolist() for k, v in by_keywords.items()}
        assert quorvane.lavorativi(days("2027-06-28"), 1, calendario=given)["Result"][0] == \
            np.datetime64("2027-06-30")
    assert (calendario.patrono, calendario.festivi) == (("Roma",), (days_off,))
    with pytest.raises(ValueError, match="calendario prende il posto"):
        quorvane.periodo(starts, ends, calendario=calendario, patrono="Roma")


def test_the_patrons_of_a_list_add_up():
    both = quorvane.Calendario(patrono=["Roma", "Milano"])
    holidays = both.festivita(np.datetime64("2027-01-01"), np.datetime64("2027-12-31"))
    assert {"2027-06-29", "2027-12-07"} <= {str(d) for d in holidays}
    one = quorvane.Calendario(patrono="Roma")
    assert len(holidays) == len(one.festivita(np.datetime64("2027-01-01"),
                                              np.datetime64("2027-12-31"))) + 1


def test_festivita_is_the_list_numpy_busday_count_agrees_with():
    calendario = quorvane.Calendario(patrono="Bolzano")
    holidays = calendario.festivita(np.datetime64("1000-01-01"), np.datetime64("2100-12-31"))
    rng = np.random.default_rng(7)
    first = np.datetime64("1000-01-01")
    starts = first + rng.integers(0, 401000, 5000).astype("timedelta64[D]")
    ends = starts + rng.integers(0, 3000, 5000).astype("timedelta64[D]")
    ends = np.minimum(ends, np.datetime64("2100-12-31"))
    counted = np.busday_count(starts, ends, weekmask="1111110", holidays=holidays)
    np.testing.assert_array_equal(
        quorvane.periodo(starts, ends, calendario=calendario)["WorkingDays"], counted)


# (day, a holiday by the law of its year, a holiday on today's list)
DAYS_BY_LAW = [
    ("1976-03-19", True, False),   # San Giuseppe, until 1976
    ("1977-03-19", False, False),
    ("1976-05-27", True, False),   # the Ascension, until 1976
    ("1977-05-19", False, False),
    ("1977-01-06", True, True),    # the Epiphany, until 1977
    ("1980-01-07", False, False),
    ("1980-01-06", False, True),   # and again from 1986
    ("1986-01-06", True, True),
    ("1999-06-02", False, True),   # 2 June, until 1976 and again from 2001
    ("2001-06-02", True, True),
    ("2011-03-17", True, False),   # once only
    ("2025-10-04", False, False),  # from 2026
    ("2026-10-04", True, True),
]


@pytest.mark.parametrize("day,by_law,today", DAYS_BY_LAW)
def test_storico_counts_the_holidays_of_each_year_by_its_law(day, by_law, today):
    start = days(day)
    end = start + np.timedelta64(1, "D")
    listed = {str(d) for d in quorvane.Calendario(storico=True).festivita(start[0], start[0])}
    assert (day in listed) == by_law
    assert (day in {str(d) for d in quorvane.Calendario().festivita(start[0], start[0])}) == today
    weekday = np.is_busday(start, weekmask="1111110")[0]
    by_keywords = quorvane.periodo(start, end, storico=True)
    assert by_keywords["Holidays"][0] == int(by_law and weekday)
    calendario = pickle.loads(pickle.dumps(quorvane.Calendario(patrono="Roma", storico=True)))
    assert calendario.storico
    assert quorvane.periodo(start, end, calendario=calendario)["Holidays"][0] == \
        by_keywords["Holidays"][0]
