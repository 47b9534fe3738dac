# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The test command's count line, from small hand-made reports: what it
counts, and that a failure is never counted as a pass."""
import pathlib
import subprocess
import sys

import pytest

COUNT = pathlib.Path(__file__).parents[2] / "scripts" / "count_tests.py"


def suite(*cases):
    return "<testsuite>" + "".join(cases) + "</testsuite>"


def case(name, inside=""):
    return f'<testcase name="{name}" classname="{name}">{inside}</testcase>'


FAILED = '<failure message="Failed"/>'
SKIPPED = '<skipped message="no German locale installed"/>'

# Each build's reports, by preset: its ctest report, and the reports of the
# tests that run many cases at once; the steps outside ctest; what the count
# prints, and its exit status.
CASES = {
    "each case of a test's own report counted in its place": (
        {"dev": {"ctest": suite(case("a"), case("b")), "b": suite(case("one"), case("two"))}},
        [],
        ["3 passed, 0 failed, 0 skipped"],
        0,
    ),
    "a test that failed beyond its passing cases fails once more": (
        {"dev": {"ctest": suite(case("leaky", FAILED)), "leaky": suite(case("one"), case("two"))}},
        [],
        ["failed: leaky (dev)", "2 passed, 1 failed, 0 skipped"],
        1,
    ),
    "a failed case named with its build": (
        {"web": {"ctest": suite(case("page")), "page": suite(case("ok"), case("broken", FAILED))}},
        [],
        ["failed: page: broken (web)", "1 passed, 1 failed, 0 skipped"],
        1,
    ),
    "a skipped case and a skipped step, each with its reason": (
        {"dev": {"ctest": suite(case("locale", SKIPPED))}},
        ["home=skipped", "reuse lint=passed"],
        ["skipped in dev: locale: no German locale installed", "1 passed, 0 failed, 2 skipped"],
        0,
    ),
    "a skip's reason is the last line of its runner's message": (
        {"dev": {"ctest": suite(case("gtest")),
                 "gtest": suite(case("locale", '<skipped message="number_text_test.cpp:40&#x0A;no German locale"/>'))}},
        [],
        ["skipped in dev: gtest: locale: no German locale", "0 passed, 0 failed, 1 skipped"],
        0,
    ),
    "ctest's own mark of a skip gives the line after GoogleTest's \"Skipped\" as its reason": (
        {"dev": {"ctest": suite(case("locale", '<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>'
                                               "<system-out>[ RUN      ] NumberText.Locale\n"
                                               "number_text_test.cpp:40: Skipped\nno German locale\n"
                                               "[  SKIPPED ] NumberText.Locale (0 ms)\n</system-out>"))}},
        [],
        ["skipped in dev: locale: no German locale", "0 passed, 0 failed, 1 skipped"],
        0,
    ),
    "without GoogleTest's words, the last line the test printed": (
        {"release": {"ctest": suite(case("apt", '<skipped message="SKIP_RETURN_CODE=77"/>'
                                            "<system-out>checking apt\nnot on CI: apt left alone\n</system-out>"))}},
        [],
        ["skipped in release: apt: not on CI: apt left alone", "0 passed, 0 failed, 1 skipped"],
        0,
    ),
    "a failed step": (
        {},
        ["home=failed"],
        ["failed: home (test command)", "0 passed, 1 failed, 0 skipped"],
        1,
    ),
    "an empty report of its own counts the test itself": (
        {"dev": {"ctest": suite(case("quiet", FAILED)), "quiet": suite()}},
        [],
        ["failed: quiet (dev)", "0 passed, 1 failed, 0 skipped"],
        1,
    ),
    "an aborted test's report, empty or cut short, counts the test itself": (
        {"dev": {"ctest": suite(case("aborted", FAILED), case("cut", FAILED)),
                 "aborted": "", "cut": "<testsuite><testcase name="}},
        [],
        ["failed: aborted (dev)", "failed: cut (dev)", "0 passed, 2 failed, 0 skipped"],
        1,
    ),
    "an unreadable ctest report fails its build": (
        {"asan": {"ctest": ""}},
        [],
        ["failed: ctest-asan.xml, unreadable (asan)", "0 passed, 1 failed, 0 skipped"],
        1,
    ),
    "an empty ctest report counts nothing": (
        {"dev": {"ctest": suite()}},
        [],
        ["0 passed, 0 failed, 0 skipped"],
        0,
    ),
}


@pytest.mark.parametrize("builds, checks, printed, status", CASES.values(), ids=CASES.keys())
def test_count(tmp_path, builds, checks, printed, status):
    folders = []
    for preset, reports in builds.items():
        folder = tmp_path / f"build-{preset}"
        (folder / "reports").mkdir(parents=True)
        for name, text in reports.items():
            file = f"ctest-{preset}.xml" if name == "ctest" else f"{name}.xml"
            (folder / "reports" / file).write_text(text)
        folders.append(str(folder))
    run = subprocess.run([sys.executable, COUNT, *(f"--check={c}" for c in checks), *folders],
                         capture_output=True, text=True)
    assert run.stdout.splitlines() == printed, run.stderr
    assert run.returncode == status
