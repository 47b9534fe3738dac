// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The same runs on every target: reads a corpus of field texts, hands each
// line to a window's session as one change of all eight fields and writes
// one line per run: the two result texts and the chord ratio E (three
// significant digits), "|" between them, or the fault's kind. Compared
// across targets by tests/parity/compare.sh.
//
//   parity_run < corpus > results
//   parity_run --corpus RUNS SEED > corpus     (writes a corpus)
//
// A corpus line is "+" (a fresh model, as at the program's start) or "="
// (the model of the line before, so the hinge angle carries), then the
// eight texts in the fields' order, each after a tab, with "\t", "\n", "\r",
// "\\" and "\xHH" escapes for bytes that are not printable ASCII.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "corpus.h"
#include "form/rows/rows.h"
#include "form/session/window_session.h"
#include "support/fault_name.h"
#include "support/rows_by_name.h"

namespace {

using kestrova::WindowSession;

// The texts a window would show, and the run's chord ratio, which tells
// where quad and extended precision may differ: the eight texts of a line
// as one change.
std::string Run(WindowSession& session, const std::vector<std::string>& texts) {
  std::vector<kestrova::FieldText> line;
  for (const kestrova::FieldRow& field : kestrova::FieldTable()) line.push_back({&field, texts[line.size()]});
  const kestrova::Answer run = session.Change(line);
  if (run.box) return kestrova::test::FaultName(run.box->kind);
  // A sound run has read both chords without a fault; "Eingabefehler" runs
  // have a ratio above 1, which the comparison does not look at.
  const double ratio = kestrova::ReadNumber(session.Text(*kestrova::test::FindField("TTK"))).value /
                       kestrova::ReadNumber(session.Text(*kestrova::test::FindField("TTF"))).value;
  const auto text = [&](kestrova::RowRole result) { return session.Look(kestrova::RowOf(result)).text; };
  return text(kestrova::RowRole::HingeResult) + "|" + text(kestrova::RowRole::ServoResult) + "|" +
         kestrova::NumberInText(ratio, 2);
}

int RunCorpus() {
  WindowSession session;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a corpus written on Windows
    const std::vector<std::string> fields = kestrova::parity::SplitLine(line);
    if (fields.size() != 9 || (fields[0] != "+" && fields[0] != "=")) {
      std::cerr << "parity_run: not a corpus line: " << line.substr(0, 80) << '\n';
      return 2;
    }
    if (fields[0] == "+") session = WindowSession();
    const std::string result = Run(session, {fields.begin() + 1, fields.end()}) + '\n';
    std::fwrite(result.data(), 1, result.size(), stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc == 4 && std::string(argv[1]) == "--corpus") {
    const std::string corpus = kestrova::parity::MakeCorpus(std::stoi(argv[2]), std::stoull(argv[3]));
    std::fwrite(corpus.data(), 1, corpus.size(), stdout);
    return 0;
  }
  if (argc != 1) {
    std::cerr << "usage: parity_run < corpus > results, or parity_run --corpus RUNS SEED\n";
    return 2;
  }
  return RunCorpus();
}
