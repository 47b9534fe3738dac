// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/result_tips.h"

#include <cmath>

#include "calc/number_text.h"
#include "calc/servo_units.h"
#include "form/wording/catalogue.h"
#include "form/wording/notes.h"

namespace kestrova {
namespace {

// A tip's lines, each also in sight or in the tip alone.
class Lines {
 public:
  void Add(const std::string& line, bool inSight = true) {
    words_.tip += (words_.tip.empty() ? "" : "\n") + line;
    if (inSight) words_.inSight += (words_.inSight.empty() ? "" : "\n") + line;
  }
  [[nodiscard]] ResultWords Words() const {
    std::string tip(Say("Für Servo-Datenblätter:"));
    (tip += '\n') += words_.tip;
    return {std::move(tip), words_.inSight};
  }

 private:
  ResultWords words_;
};

std::string InServoUnitsText(double ncm) {
  const ServoTorque torque = InServoUnits(ncm);
  return Fill(Say("{kgcm} kg·cm, {ozin} oz·in"),
              {{"kgcm", NumberInText(torque.kgcm, 2)}, {"ozin", NumberInText(torque.ozin, 2)}});
}

std::string Plain(double value) { return NumberInText(value, 1, Zeros::AsNeeded); }
std::string Factor() { return NumberInText(kModelReserve, 1); }

bool AllNumbers(const InputReadings& r) {
  for (const TextReading* reading : {&r.TVm, &r.TTF, &r.TTK, &r.TBK, &r.Teta, &r.TCa, &r.TSH, &r.TRH}) {
    if (!reading->IsNumber()) return false;
  }
  return true;
}

// The weight that loads the hinge on the bench as in flight, at the
// trailing edge, where the moment's direction puts it.
std::string BenchWeight(double hingeNcm, double chordMm) {
  const double grams = BenchWeightGrams(hingeNcm, chordMm);
  const std::string_view weight =
      std::signbit(grams)
          ? Say("Prüfgewicht: {grams} g an der Endleiste des Ruders, auf der anderen Seite; das "
                "Servo muss es damit im Ausschlag halten")
          : Say("Prüfgewicht: {grams} g an der Endleiste des Ruders; das Servo muss es damit im "
                "Ausschlag halten");
  return Fill(weight, {{"grams", NumberInText(std::fabs(grams), 0)}});
}

// Where the reserve was not checked: "×1.7 geprüft für 10°–25°; hier 30°",
// or "" within the deflections and chord ratios it was checked for.
std::string OutsideTheReserve(const InputReadings& readings) {
  if (!readings.Teta.IsNumber() || !readings.TTK.IsNumber() || !readings.TTF.IsNumber()) return "";
  const double eta = std::fabs(readings.Teta.read.value);
  const double ratio = readings.TTK.read.value / readings.TTF.read.value;
  const auto [fewest, most] = kModelReserveChordRatios;
  const bool deflection = eta < kModelReserveFrom || eta > kModelReserveTo;
  const bool chord = !(ratio >= fewest && ratio <= most);
  if (!deflection && !chord) return "";
  const std::string_view outside =
      deflection && chord
          ? Say("×{factor} geprüft für {from}°–{to}° und E {fewest}–{most}; hier {eta}° und E {e}")
      : deflection ? Say("×{factor} geprüft für {from}°–{to}°; hier {eta}°")
                   : Say("×{factor} geprüft für E {fewest}–{most}; hier E {e}");
  // Here with the decimals that show it beyond the bounds: E 0.147, 25.01°.
  return Fill(outside, {{"factor", Factor()},
                        {"from", Plain(kModelReserveFrom)},
                        {"to", Plain(kModelReserveTo)},
                        {"fewest", NumberInText(fewest, 2)},
                        {"most", NumberInText(most, 2)},
                        {"eta", NumberInText(readings.Teta.read.value, 2, Zeros::AsNeeded)},
                        {"e", NumberInText(ratio, 3, Zeros::AsNeeded)}});
}

}  // namespace

ResultWords ResultHelp(RowRole result, const HingeResult& values, const InputReadings& readings,
                       const ServoTurn& turn) {
  // No moment to speak of, and so nothing else either.
  if (values.inputError) {
    const std::string why = InputErrorNote().full;
    return {why, why};
  }
  Lines lines;
  if (result == RowRole::HingeResult) {
    lines.Add(InServoUnitsText(values.MR));
    if (AllNumbers(readings)) lines.Add(BenchWeight(values.MR, readings.TTK.read.value), false);
    return lines.Words();
  }
  lines.Add(InServoUnitsText(values.SR));
  lines.Add(Fill(Say("Servowahl mit Modellreserve ×{factor}:"), {{"factor", Factor()}}));
  if (turn.kind == ServoTurn::Kind::Unreachable) {
    lines.Add(Fill(Say("keine: der Ausschlag {eta}° ist mit diesem Gestänge nicht erreichbar"),
                   {{"eta", Plain(readings.Teta.read.value)}}));
  } else {
    const double reserved = values.SR * kModelReserve;
    lines.Add(
        Fill(Say("{ncm} Ncm ({kgcm} kg·cm)"),
             {{"ncm", NumberInText(reserved, 1)}, {"kgcm", NumberInText(InServoUnits(reserved).kgcm, 2)}}));
    if (const std::string outside = OutsideTheReserve(readings); !outside.empty()) lines.Add(outside);
    lines.Add(
        std::string(Say("mit dem Stellmoment des Servos bei der Spannung vergleichen, mit der es fliegt")),
        false);
  }
  if (const std::string turns = ServoTurnLine(turn); !turns.empty()) lines.Add(turns);
  return lines.Words();
}

}  // namespace kestrova
