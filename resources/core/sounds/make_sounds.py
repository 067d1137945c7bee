#!/usr/bin/env python3
"""Writes the two built-in sound effects as 8-bit mono PCM WAVE files.

chime.wav  11000 samples/s, 10556 data bytes: a soft two-tone chime that
           fades out over the second (played when the calculator opens).
click.wav  11025 samples/s, 489 data bytes: a short loud click (played on
           option buttons and check boxes).

The output is deterministic, so running it again reproduces the committed
files byte for byte:  python3 make_sounds.py
"""
import math
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent


def wave_image(rate: int, samples: bytes) -> bytes:
    data = samples + (b"\x00" if len(samples) % 2 else b"")  # RIFF chunks are word aligned
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)  # PCM, mono, byte rate, align 1, 8 bits
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
            + b"data" + struct.pack("<I", len(samples)) + data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def to_unsigned8(values) -> bytes:
    # 8-bit PCM is unsigned with silence at 128.
    return bytes(max(0, min(255, 128 + round(v * 127))) for v in values)


def chime() -> bytes:
    rate, count = 11000, 10556
    values = []
    for n in range(count):
        t = n / rate
        envelope = min(1.0, t / 0.01) * math.exp(-4.5 * t) * (1.0 - n / count)
        tone = (0.65 * math.sin(2 * math.pi * 880.0 * t)
                + 0.35 * math.sin(2 * math.pi * 1318.5 * t))
        values.append(0.35 * envelope * tone)
    return wave_image(rate, to_unsigned8(values))


def click() -> bytes:
    rate, count = 11025, 489
    seed = 20090105
    values = []
    for n in range(count):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF  # fixed noise, same on every run
        noise = seed / 0x3FFFFFFF - 1.0
        t = n / rate
        envelope = math.exp(-t / 0.008)
        tone = math.sin(2 * math.pi * 2200.0 * t)
        values.append(1.4 * envelope * (0.55 * tone + 0.45 * noise))  # clipped at full scale
    return wave_image(rate, to_unsigned8(values))


if __name__ == "__main__":
    (HERE / "chime.wav").write_bytes(chime())
    (HERE / "click.wav").write_bytes(click())
