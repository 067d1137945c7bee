"""What the module takes as dates: datetime64 in days, seconds or nanoseconds
(pandas' own) at midnight, any shape the two arguments share; a time of day,
another dtype or two shapes refused; NaT as a row in error."""
import re

import numpy as np
import pandas as pd
import pytest

import quorvane
from conftest import DATE_KEYS, TIME_KEYS

STARTS = np.array(["2005-01-01", "2009-03-05", "1999-02-28", "2100-12-31"], "datetime64[D]")
ENDS = np.array(["2005-12-31", "2009-01-01", "2000-02-29", "2100-01-01"], "datetime64[D]")


def figures(result, keys=DATE_KEYS):
    return {k: result[k].tolist() for k in keys + ["Errore", "Messaggio"]}


@pytest.mark.parametrize("unit", ["D", "s", "ms", "us", "ns"])
def test_every_unit_at_midnight_gives_the_figures_of_days(unit):
    expected = figures(quorvane.periodo(STARTS, ENDS))
    assert figures(quorvane.periodo(STARTS.astype(f"datetime64[{unit}]"),
                                    ENDS.astype(f"datetime64[{unit}]"))) == expected
    assert figures(quorvane.lavorativi(STARTS.astype(f"datetime64[{unit}]"), 3),
                   ["Result"]) == figures(quorvane.lavorativi(STARTS, 3), ["Result"])


def test_pandas_columns_and_lists_are_taken_as_they_come():
    frame = pd.DataFrame({"inizio": pd.to_datetime(STARTS), "fine": pd.to_datetime(ENDS)})
    assert frame["inizio"].dtype == "datetime64[ns]"
    expected = figures(quorvane.periodo(STARTS, ENDS))
    assert figures(quorvane.periodo(frame["inizio"], frame["fine"])) == expected
    assert figures(quorvane.periodo(list(STARTS), list(ENDS))) == expected


def test_shapes_are_kept():
    starts, ends = STARTS.reshape(2, 2), ENDS.reshape(2, 2)
    result = quorvane.periodo(starts, ends)
    flat = quorvane.periodo(STARTS, ENDS)
    for key, values in result.items():
        assert values.shape == (2, 2), key
        assert values.ravel().tolist() == flat[key].tolist(), key
    reversed_ = quorvane.periodo(STARTS[::-1], ENDS[::-1])
    assert reversed_["Days"].tolist() == flat["Days"].tolist()[::-1]
    assert quorvane.periodo(STARTS[:0], ENDS[:0])["Years"].shape == (0,)
    single = quorvane.periodo(np.datetime64("2005-01-01"), np.datetime64("2005-12-31"))
    assert single["WorkingDays"].shape == () and single["WorkingDays"] == 303


# (function, start, end, the start of the message)
REFUSED_VALUES = [
    (quorvane.periodo, ["2009-01-01", "2009-01-02T08:00:00"], ["2009-02-01", "2009-02-01"],
     "inizio[1] (2009-01-02T08:00:00.000000000): una data va data a mezzanotte"),
    (quorvane.periodo, ["2009-01-01", "2009-01-02"], ["2009-02-01", "2009-02-01T00:00:01"],
     "fine[1] (2009-02-01T00:00:01.000000000): una data va data a mezzanotte"),
    (quorvane.periodo, ["2009-01-01T12:00:00", "2009-01-02"], ["2009-02-01", "2009-02-01T01:00"],
     "inizio[0] "),
    (quorvane.periodo_ore, ["2009-01-01T08:00:00", "2009-01-02T08:00:00.5"],
     ["2009-02-01", "2009-02-01"], "inizio[1] (2009-01-02T08:00:00.500000000): periodo_ore conta"),
]


@pytest.mark.parametrize("function,starts,ends,message", REFUSED_VALUES)
def test_a_time_where_none_is_taken_is_refused_naming_its_index(function, starts, ends,
                                                                  message):
    with pytest.raises(ValueError, match="^" + re.escape(message)):
        function(np.array(starts, "datetime64[ns]"), np.array(ends, "datetime64[ns]"))


def test_the_index_of_a_refused_value_has_every_dimension():
    starts = np.array([["2009-01-01", "2009-01-01"], ["2009-01-01", "2009-01-01T08:00"]],
                      "datetime64[s]")
    with pytest.raises(ValueError, match=r"^inizio\[1, 1\] "):
        quorvane.periodo(starts, starts.astype("datetime64[D]").astype("datetime64[s]"))


def test_a_missing_date_is_a_row_in_error():
    starts = np.array(["2005-01-01", "NaT", "2009-01-01"], "datetime64[ns]")
    ends = np.array(["2005-12-31", "2009-01-01", "NaT"], "datetime64[ns]")
    result = quorvane.periodo(starts, ends)
    assert result["Errore"].tolist() == [False, True, True]
    assert result["Messaggio"].tolist() == [None, "data mancante", "data mancante"]
    assert result["WorkingDays"].tolist() == [303, 0, 0]
    moments = quorvane.periodo_ore(starts, ends)
    assert moments["Messaggio"].tolist() == [None, "data mancante", "data mancante"]
    reached = quorvane.lavorativi(starts, 1)
    assert reached["Messaggio"].tolist() == [None, "data mancante", None]
    assert np.isnat(reached["Result"]).tolist() == [False, True, False]


# Values that are no dates, each with the dtype its message names.
REFUSED_DTYPES = [
    (np.array([20090101, 20091231]), "int64"),
    (np.array([1.5, 2.5]), "float64"),
    (np.array(["2009-01-01", "2009-12-31"]), "<U10"),
    (np.array(["2009-01-01", "2009-12-31"], "datetime64[h]"), "datetime64[h]"),
    (np.array(["2009-01-01", "2009-12-31"], "datetime64[2D]"), "datetime64[2D]"),
    (np.array([None, None]), "object"),
]


@pytest.mark.parametrize("values,dtype", REFUSED_DTYPES, ids=[d for _, d in REFUSED_DTYPES])
def test_other_dtypes_are_refused(values, dtype):
    days = np.array(["2009-01-01", "2009-12-31"], "datetime64[D]")
    with pytest.raises(ValueError, match=re.escape(f"fine: il tipo {dtype} non è una data")):
        quorvane.periodo(days, values)
    with pytest.raises(ValueError, match=re.escape(f"data: il tipo {dtype} non è una data")):
        quorvane.lavorativi(values, 1)


def test_shapes_that_differ_are_refused():
    with pytest.raises(ValueError, match=re.escape("stessa forma: (4,) e (3,)")):
        quorvane.periodo(STARTS, ENDS[:3])
    with pytest.raises(ValueError, match=re.escape("stessa forma: (2, 2) e (4,)")):
        quorvane.periodo_ore(STARTS.reshape(2, 2), ENDS)
    with pytest.raises(ValueError, match="^n deve essere"):
        quorvane.lavorativi(STARTS, [1, 2])
    with pytest.raises(ValueError, match="^n: il tipo float64"):
        quorvane.lavorativi(STARTS, 1.5)


def test_periodo_ore_takes_seconds_and_days():
    starts = np.array(["2009-01-01T08:00:00", "2009-01-01T20:00:00"], "datetime64[s]")
    ends = np.array(["2009-01-03T16:00:00", "2009-01-03T08:00:00"], "datetime64[ns]")
    result = quorvane.periodo_ore(starts, ends)
    assert result["TotalSeconds"].tolist() == [201600, 129600]
    assert result["Days"].tolist() == [2, 1]
    keys = DATE_KEYS + TIME_KEYS
    assert figures(quorvane.periodo_ore(STARTS, ENDS), keys) == figures(
        quorvane.periodo_ore(STARTS.astype("datetime64[s]"), ENDS.astype("datetime64[ns]")), keys)
