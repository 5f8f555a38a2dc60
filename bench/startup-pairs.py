#!/usr/bin/env python3
"""Whole-process start-up of programs against a reference program, in pairs run alternately.

Usage: startup-pairs.py PAIRS REFERENCE -- NAME ARGV... [-- NAME ARGV...]...

Each pair runs the reference and the measured command once, in turns (which one goes first alternates), from
spawn to exit with stdout and stderr on /dev/null; the figure is the median of the pairs' ratios, so a burst
of load on the machine weighs on both runs of a pair alike.
"""
import os
import statistics
import sys
import time

WARM_UP = 3


def run(argv):
    """Milliseconds from spawn to exit; a failing run stops the benchmark."""
    null = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=null)
    _, status = os.waitpid(pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    if status != 0:
        sys.exit(f"{' '.join(argv)} failed with status {os.waitstatus_to_exitcode(status)}")
    return elapsed


def pairs(count, reference, measured):
    for _ in range(WARM_UP):
        run(reference)
        run(measured)
    times, reference_times, ratios = [], [], []
    for index in range(count):
        if index % 2 == 0:
            first = run(reference)
            second = run(measured)
        else:
            second = run(measured)
            first = run(reference)
        reference_times.append(first)
        times.append(second)
        ratios.append(second / first)
    return statistics.median(reference_times), statistics.median(times), statistics.median(ratios)


def main():
    count = int(sys.argv[1])
    groups, current = [], None
    for word in sys.argv[2:]:
        if word == "--":
            current = []
            groups.append(current)
        elif current is None:
            groups.append([word])
        else:
            current.append(word)
    reference, commands = groups[0], groups[1:]
    print(f"whole-process start-up, median of {count} pairs run alternately with {os.path.basename(reference[0])}")
    print(f"  {'command':<44} {'ms':>7} {'reference ms':>13} {'ratio':>7}")
    for name, *argv in commands:
        reference_ms, ms, ratio = pairs(count, reference, argv)
        print(f"  {name:<44} {ms:7.2f} {reference_ms:13.2f} {ratio:7.2f}")


if __name__ == "__main__":
    main()
