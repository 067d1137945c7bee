"""The rows computed on several threads with the GIL released: another Python
thread runs while a call is under way, and any number of threads gives the
figures of one."""
import sys
import threading
import time

import numpy as np
import pytest

import quorvane


def periods(count, seed=3):
    rng = np.random.default_rng(seed)
    first = np.datetime64("0990-01-01")  # a few rows before the years of the fields
    starts = first + rng.integers(0, 405000, count).astype("timedelta64[D]")
    ends = first + rng.integers(0, 405000, count).astype("timedelta64[D]")
    starts[::997] = np.datetime64("NaT")
    return starts, ends


def longest_pause_of_a_thread_beside(call):
    """Runs call on a thread of its own while this one counts, from before the
    call begins until it ends; the call's time and the longest this thread
    waited between two of its steps."""
    go = threading.Event()
    done = threading.Event()
    took = []

    def run():
        go.wait()
        begun = time.perf_counter()
        call()
        took.append(time.perf_counter() - begun)
        done.set()

    worker = threading.Thread(target=run)
    worker.start()
    longest, last = 0.0, time.perf_counter()
    go.set()
    while not done.is_set():
        now = time.perf_counter()
        longest, last = max(longest, now - last), now
    worker.join()
    return took[0], longest


def test_another_python_thread_runs_during_a_call():
    starts, ends = periods(400_000)
    # Long enough that a call holding the GIL would stop the other thread for
    # far longer than any pause of the scheduler.
    while True:
        took, _ = longest_pause_of_a_thread_beside(
            lambda: quorvane.periodo(starts, ends, thread=1))
        if took > 0.5:
            break
        starts, ends = np.tile(starts, 2), np.tile(ends, 2)
    took, longest = longest_pause_of_a_thread_beside(
        lambda: quorvane.periodo(starts, ends, thread=1))
    assert longest < took / 4, f"the other thread waited {longest:.3f} s of {took:.3f} s"


@pytest.mark.parametrize("function", [quorvane.periodo, quorvane.periodo_ore,
                                      lambda s, e, thread: quorvane.lavorativi(
                                          s, (e - s).astype(int) // 3, thread=thread)])
def test_every_number_of_threads_gives_the_figures_of_one(function):
    starts, ends = periods(300_001)
    one = function(starts, ends, thread=1)
    for threads in [2, 7, 64, None]:
        many = function(starts, ends, thread=threads)
        for key, values in one.items():
            np.testing.assert_array_equal(many[key], values, err_msg=f"{key}, {threads} thread")


@pytest.mark.parametrize("thread", [0, -1, 1025, 1.5, "4", True])
def test_a_number_of_threads_that_is_none_is_refused(thread):
    starts, ends = periods(10)
    with pytest.raises(ValueError, match="^thread deve essere None oppure un numero intero"):
        quorvane.periodo(starts, ends, thread=thread)


def test_the_messages_hold_their_nones_as_references():
    starts, ends = periods(200_000)
    before = sys.getrefcount(None)
    result = quorvane.periodo(starts, ends, thread=8)
    free_rows = int((~result["Errore"]).sum())
    assert sys.getrefcount(None) - before >= free_rows
    assert all(m is None for m in result["Messaggio"][~result["Errore"]][:1000])
    del result
    assert abs(sys.getrefcount(None) - before) < 100


def test_the_messages_give_back_what_the_caller_puts_in_them():
    starts, ends = periods(200_000)
    marker = "".join(["un messaggio ", "del chiamante"])  # an object of its own
    before = sys.getrefcount(marker)
    result = quorvane.periodo(starts, ends, thread=8)
    messages = result.pop("Messaggio")
    messages[:5000] = marker
    view = messages[::2]  # holds the rows once the array is gone
    del result, messages
    assert view[0] is marker and view[2499] is marker and view[2500] is not marker
    assert sys.getrefcount(marker) - before == 5000
    del view
    assert sys.getrefcount(marker) == before


def test_a_result_kept_is_not_written_by_later_calls():
    starts, ends = periods(300_000)
    kept = quorvane.periodo(starts, ends, thread=4)
    copies = {key: values.copy() for key, values in kept.items()}
    for shift in range(1, 4):  # results of the same sizes, other figures, each dropped at once
        quorvane.periodo(starts + np.timedelta64(shift, "D"), ends, thread=4)
        quorvane.lavorativi(starts, shift, thread=4)
    for key, values in copies.items():
        np.testing.assert_array_equal(kept[key], values, err_msg=key)
