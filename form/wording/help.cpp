// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/help.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "calc/lift_rule.h"
#include "calc/number_text.h"
#include "form/wording/catalogue.h"

namespace kestrova {
namespace {

constexpr double kKmhPerMs = 3.6;
constexpr double kMphPerMs = 3600 / 1609.344;  // the international mile

// The rule of thumb for the surface as typed, or the rule itself where the
// chord ratio or the deflection is not a number or the rule has no k for it.
std::string LiftRuleLine(const InputReadings& readings) {
  if (readings.TTF.IsNumber() && readings.TTK.IsNumber() && readings.Teta.IsNumber()) {
    const double ratio = readings.TTK.read.value / readings.TTF.read.value;
    const double eta = readings.Teta.read.value;
    if (const std::optional<double> ca = LiftRuleCa(ratio, eta)) {
      return Fill(Say("Leitwerk: Ca ≈ {ca} (Faustregel für E {ratio} bei {eta}°); am Flügel kommt sein "
                      "Auftriebsbeiwert im Flug dazu"),
                  {{"ca", NumberInText(*ca, 2)},
                   {"ratio", NumberInText(ratio, 2)},
                   {"eta", NumberInText(eta, 1, Zeros::AsNeeded)}});
    }
  }
  std::string ks, ratios;
  for (const LiftRulePoint& point : kLiftRule) {
    const std::string comma = ks.empty() ? "" : ", ";
    ks += comma + NumberInText(point.k, 0);
    ratios += comma + NumberInText(point.chordRatio, 2);
  }
  return Fill(
      Say("Leitwerk: Ca ≈ η / k, η der Ausschlag in Grad, k {ks} für E {ratios} (dazwischen gemittelt), "
          "höchstens {most}; am Flügel kommt sein Auftriebsbeiwert im Flug dazu"),
      {{"ks", ks}, {"ratios", ratios}, {"most", NumberInText(kLiftRuleMostCa, 1)}});
}

// The speed in the units this language's modellers read beside m/s: km/h,
// and in English mph too.
std::string SpeedLine(double ms) {
  std::string line = NumberInText(ms, 1, Zeros::AsNeeded) + " m/s";
  // TRANSLATORS: the units a speed is given in beside m/s, of "km/h" and
  // "mph", in the order they are written, separated by ", ".
  for (std::string_view units = Say("km/h"); !units.empty();) {
    const std::string_view unit = units.substr(0, units.find(", "));
    units.remove_prefix(std::min(units.size(), unit.size() + 2));
    const double factor = unit == "mph" ? kMphPerMs : kKmhPerMs;
    ((line += " = ") += NumberInText(ms * factor, 0)) += ' ';
    line += unit;
  }
  return line;
}

}  // namespace

FieldWords FieldHelp(const FieldRow& field, const InputReadings& readings) {
  FieldWords words{std::string(Say(field.help)), std::string(Say(field.help))};
  const auto add = [](std::string& text, std::string_view line) { (text += '\n') += line; };
  if (field.text == &InputTexts::TCa) {
    const std::string rule = LiftRuleLine(readings);
    add(words.tip, rule);
    add(words.help, rule);
  }
  if (field.text == &InputTexts::TVm) {
    add(words.tip,
        Say("Die höchste, bei der das Ruder voll ausschlägt, etwa im Sturzflug, nicht im Reiseflug: "
            "das Moment wächst mit ihrem Quadrat"));
    if (readings.TVm.IsNumber()) add(words.tip, SpeedLine(readings.TVm.read.value));
  }
  for (std::string* text : {&words.tip, &words.help}) add(*text, Say("Dezimaltrennzeichen ist der Punkt."));
  return words;
}

bool HelpFollows(const FieldRow& field, const FieldRow& changed) {
  const auto is = [](const FieldRow& row, std::string InputTexts::*text) { return row.text == text; };
  if (is(field, &InputTexts::TCa))
    return is(changed, &InputTexts::TTF) || is(changed, &InputTexts::TTK) || is(changed, &InputTexts::Teta);
  return is(field, &InputTexts::TVm) && is(changed, &InputTexts::TVm);
}

}  // namespace kestrova
