// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/help.h"

#include <optional>

#include "calc/lift_rule.h"
#include "calc/number_text.h"

namespace kestrova {
namespace {

constexpr double kKmhPerMs = 3.6;

std::string Degrees(double value) { return NumberInText(value, 1, Zeros::AsNeeded) + "°"; }

// The rule of thumb for the surface as typed, or the rule itself where the
// chord ratio or the deflection is not a number or the rule has no k for it.
std::string LiftRuleLine(const InputReadings& readings) {
  const std::string wing = "; am Flügel kommt sein Auftriebsbeiwert im Flug dazu";
  if (readings.TTF.IsNumber() && readings.TTK.IsNumber() && readings.Teta.IsNumber()) {
    const double ratio = readings.TTK.read.value / readings.TTF.read.value;
    const double eta = readings.Teta.read.value;
    if (const std::optional<double> ca = LiftRuleCa(ratio, eta)) {
      return "Leitwerk: Ca ≈ " + NumberInText(*ca, 2) + " (Faustregel für E " + NumberInText(ratio, 2) +
             " bei " + Degrees(eta) + ")" + wing;
    }
  }
  std::string ks, ratios;
  for (const LiftRulePoint& point : kLiftRule) {
    const std::string comma = ks.empty() ? "" : ", ";
    ks += comma + NumberInText(point.k, 0);
    ratios += comma + NumberInText(point.chordRatio, 2);
  }
  return "Leitwerk: Ca ≈ η / k, η der Ausschlag in Grad, k " + ks + " für E " + ratios +
         " (dazwischen gemittelt), höchstens " + NumberInText(kLiftRuleMostCa, 1) + wing;
}

}  // namespace

FieldWords FieldHelp(const FieldRow& field, const InputReadings& readings) {
  FieldWords words{field.help, field.help};
  const auto add = [](std::string& text, std::string_view line) { (text += '\n') += line; };
  if (field.text == &InputTexts::TCa) {
    const std::string rule = LiftRuleLine(readings);
    add(words.tip, rule);
    add(words.help, rule);
  }
  if (field.text == &InputTexts::TVm) {
    add(words.tip,
        "Die höchste, bei der das Ruder voll ausschlägt, etwa im Sturzflug, nicht im Reiseflug: das Moment "
        "wächst "
        "mit ihrem Quadrat");
    if (readings.TVm.IsNumber()) {
      const double ms = readings.TVm.read.value;
      add(words.tip,
          NumberInText(ms, 1, Zeros::AsNeeded) + " m/s = " + NumberInText(ms * kKmhPerMs, 0) + " km/h");
    }
  }
  for (std::string* text : {&words.tip, &words.help}) add(*text, "Dezimaltrennzeichen ist der Punkt.");
  return words;
}

}  // namespace kestrova
