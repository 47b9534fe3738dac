// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/result_tips.h"

#include "calc/number_text.h"
#include "calc/servo_units.h"
#include "form/wording/notes.h"

namespace kestrova {
namespace {

std::string InServoUnitsText(double ncm) {
  const ServoTorque torque = InServoUnits(ncm);
  return NumberInText(torque.kgcm, 2) + " kg·cm, " + NumberInText(torque.ozin, 2) + " oz·in";
}

// The servo moment times the reserve, in Ncm as the label gives it and in
// kg·cm as a data sheet does; the heading on a line of its own.
std::string WithReserve(double servoNcm) {
  const double reserved = servoNcm * kModelReserve;
  return "Servowahl mit Modellreserve ×" + NumberInText(kModelReserve, 1) + ":\n" +
         NumberInText(reserved, 1) + " Ncm (" + NumberInText(InServoUnits(reserved).kgcm, 2) +
         " kg·cm)";
}

}  // namespace

std::string ResultLines(RowRole result, const HingeResult& values, const ServoTurn& turn) {
  // No moment to speak of, and so no reserve and no rotation either.
  if (values.inputError) return "Die Rudertiefe ist größer als die Profiltiefe.";
  if (result == RowRole::HingeResult) return InServoUnitsText(values.MR);
  std::string lines = InServoUnitsText(values.SR) + "\n" + WithReserve(values.SR);
  if (const std::string turns = ServoTurnLine(turn); !turns.empty()) lines += "\n" + turns;
  return lines;
}

std::string ResultTip(const HingeResult& values, std::string_view lines) {
  if (values.inputError) return std::string(lines);
  return "Für Servo-Datenblätter:\n" + std::string(lines);
}

}  // namespace kestrova
