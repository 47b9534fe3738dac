// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of one keystroke's work in the window: Rechnen with both label
// updates, and the whole way from a field's change to the labels.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "ui/main_window.h"

namespace {

void Rechnen(benchmark::State& state) {
  kestrova::TKestrova window;
  const kestrova::FieldRow& speed = kestrova::WindowSession::StartField();
  const QString text = QStringLiteral("39");
  for (auto _ : state) window.Rechnen(speed, text);
}
BENCHMARK(Rechnen);

// The control-surface chord alternates, so the labels really change.
void FieldChangeToLabels(benchmark::State& state) {
  kestrova::TKestrova window;
  auto* chord = window.findChild<QLineEdit*>(QStringLiteral("TTK"));
  const QString texts[] = {QStringLiteral("40"), QStringLiteral("45")};
  int i = 0;
  for (auto _ : state) chord->setText(texts[i ^= 1]);
}
BENCHMARK(FieldChangeToLabels);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
