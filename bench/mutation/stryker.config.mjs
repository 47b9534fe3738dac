// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stryker over the page's hand-written scripts, judged by the page's own
// tests in Chromium (bench/mutation.sh sets the scene and runs it from the
// top of the tree). The service worker (web/sw.js.in) is left out: it is a
// template that only becomes JavaScript when the build writes its list of
// files into it. render_page.mjs and page_names.mjs run at build time; a
// fault there shows in every page and is the build's to catch.
export default {
  mutate: ["web/boot.js", "web/choose.js", "web/kestrova.js"],
  // The copy Stryker mutates holds only the page's sources; the tests, the
  // site and the tools are read where they are.
  ignorePatterns: ["/*", "!/web"],
  tempDirName: "build-web/mutation/stryker-tmp",
  // A browser's tests tell nothing of which test covered which mutant, so
  // every mutant is run, each by a command that renders the page again and
  // runs the tests until the first failure. Without that coverage Stryker
  // cannot tell the mutants run only while a script loads (ignoreStatic):
  // here nearly all of boot.js is such, and the tests reload the page for
  // each, so they are tested as any other.
  testRunner: "command",
  commandRunner: { command: 'bash "$KESTROVA_SOURCE/bench/mutation/page_tests.sh"' },
  coverageAnalysis: "off",
  // One browser at a time: two would share the machine's few cores with
  // the tests' own waits, and a slow page is not a killed mutant.
  concurrency: 1,
  reporters: ["progress", "clear-text", "html", "json"],
  htmlReporter: { fileName: "build-web/mutation/report.html" },
  jsonReporter: { fileName: "build-web/mutation/report.json" },
  clearTextReporter: { allowColor: false, logTests: false },
  thresholds: { high: 90, low: 80, break: null },
};
