"""The module on a Dask cluster of worker processes: a frame of two million
periods, each partition counted by periodo on its worker, gives row for row
what quorvane-calc batch --json gives for the same periods."""
import json
import logging
import subprocess

import dask.dataframe as dd
import numpy as np
import pandas as pd
import pytest
from dask.distributed import Client, LocalCluster

import quorvane
from conftest import CALC, DATE_KEYS

ROWS = 2_000_000

# Debian's tornado warns of its own event loop as distributed starts it.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


def frame_of_periods():
    """Two million periods as pandas holds dates (datetime64[ns]): the years
    that type reaches, some past 2100, which the rows refuse as batch does."""
    rng = np.random.default_rng(2000000)
    first = np.datetime64("1700-01-01", "D")
    span = (np.datetime64("2120-12-31", "D") - first).astype(int)
    starts = first + rng.integers(0, span, ROWS).astype("timedelta64[D]")
    ends = starts + rng.integers(-5000, 5000, ROWS).astype("timedelta64[D]")
    return pd.DataFrame({"inizio": starts.astype("datetime64[ns]"),
                         "fine": np.maximum(ends, first).astype("datetime64[ns]")})


def batch_of(frame, folder):
    """quorvane-calc batch --json on the frame's rows, read into columns."""
    path = folder / "periodi.csv"
    path.write_text(pd.DataFrame({"inizio": frame["inizio"].dt.strftime("%Y-%m-%d"),
                                  "fine": frame["fine"].dt.strftime("%Y-%m-%d")})
                    .to_csv(index=False, header=False))
    done = subprocess.run([CALC, "batch", "--json", str(path)], capture_output=True,
                          check=False)
    assert done.returncode in (0, 1), done.stderr
    rows = json.loads(b"[" + done.stdout.rstrip(b"\n").replace(b"\n", b",") + b"]")
    assert [row["line"] for row in rows[:3]] == [1, 2, 3] and len(rows) == len(frame)
    columns = {key: np.array([row.get(key, 0) for row in rows]) for key in DATE_KEYS}
    columns["Messaggio"] = [row["error"] for row in rows]
    return columns


def test_a_cluster_of_processes_gives_the_rows_of_batch(tmp_path):
    frame = frame_of_periods()

    # Pickled by value and run on the workers, which import quorvane themselves.
    def figures(part):
        return pd.DataFrame(quorvane.periodo(part["inizio"], part["fine"], thread=1),
                            index=part.index)

    meta = pd.DataFrame({**{key: pd.Series(dtype="int64") for key in DATE_KEYS},
                         "Errore": pd.Series(dtype="bool"),
                         "Messaggio": pd.Series(dtype="object")})
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None, silence_logs=logging.ERROR) as cluster, \
            Client(cluster) as client:
        assert len(client.scheduler_info()["workers"]) == 2
        periods = dd.from_pandas(frame, npartitions=16)
        counted = periods.map_partitions(figures, meta=meta).compute()

    expected = batch_of(frame, tmp_path)
    assert counted.index.equals(frame.index)
    assert counted["Messaggio"].tolist() == expected["Messaggio"]
    assert 0 < counted["Errore"].sum() < ROWS // 10
    for key in DATE_KEYS:
        np.testing.assert_array_equal(counted[key].to_numpy(), expected[key], err_msg=key)
