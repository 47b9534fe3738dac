// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of one recalculation and of the two number-text conversions, each
// against the standard library's conversion on the same inputs in the same
// run (std::from_chars, std::to_chars with one fixed decimal).

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "calc/hinge_model.h"
#include "calc/number_text.h"
#include "calc/recalc_run.h"

namespace {

using kestrova::InputTexts;

// Texts a modeller types: speeds, chords, spans, deflections, coefficients.
const std::vector<std::string> kTexts = {"39", "170", "40",   "450",  "12",  "0.5", "7.5",  "16",
                                         "25", "210", "55",   "620",  "20",  "0.8", "10",   "18",
                                         "60", "250", "85",   "1200", "-15", "1.1", "12.5", "22.5",
                                         "3",  "95",  "0.35", "30",   "8",   "140", "48",   "375"};

const std::vector<double> kValues = {11.5418459, 5.4102402, 43.758423, 20.511761, -5.70612, -2.674744,
                                     0.0,        0.25,      1234.5678, 67.60913,  31.69178, 7588327374.27,
                                     0.049,      99.95,     -0.04,     154.2};

const std::vector<InputTexts> kRuns = {{"39", "170", "40", "450", "12", "0.5", "7.5", "16"},
                                       {"25", "210", "55", "620", "20", "0.8", "10", "18"},
                                       {"60", "250", "85", "1200", "-15", "1.1", "12.5", "22.5"},
                                       {"30", "140", "48", "375", "8", "0.35", "6", "12"},
                                       {"39", "17", "40", "450", "12", "0.5", "7.5", "16"},
                                       {"", "170", "40", "450", "12", "0,5", "7.5 ", "16"},
                                       {"45", "180", "45", "500", "25", "0.6", "8", "20"},
                                       {"18", "120", "30", "300", "30", "0.4", "5", "10"}};

void RecalcRunDefaults(benchmark::State& state) {
  kestrova::HingeModel model;
  const InputTexts texts = kRuns[0];
  for (auto _ : state) benchmark::DoNotOptimize(kestrova::RecalcRun(model, texts));
}
BENCHMARK(RecalcRunDefaults);

void RecalcRunRotating(benchmark::State& state) {
  kestrova::HingeModel model;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kestrova::RecalcRun(model, kRuns[i]));
    i = (i + 1) % kRuns.size();
  }
}
BENCHMARK(RecalcRunRotating);

void ReadNumber(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kestrova::ReadNumber(kTexts[i]));
    i = (i + 1) % kTexts.size();
  }
}
BENCHMARK(ReadNumber);

void FromChars(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = kTexts[i];
    double value = 0;
    benchmark::DoNotOptimize(std::from_chars(t.data(), t.data() + t.size(), value));
    benchmark::DoNotOptimize(value);
    i = (i + 1) % kTexts.size();
  }
}
BENCHMARK(FromChars);

void FormatNumber(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kestrova::FormatNumber(kValues[i]));
    i = (i + 1) % kValues.size();
  }
}
BENCHMARK(FormatNumber);

// std::to_chars into a std::string, as FormatNumber returns one.
void ToCharsFixed1(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::array<char, 32> buf;
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), kValues[i], std::chars_format::fixed, 1);
    benchmark::DoNotOptimize(std::string(buf.data(), r.ptr));
    i = (i + 1) % kValues.size();
  }
}
BENCHMARK(ToCharsFixed1);

}  // namespace

BENCHMARK_MAIN();
