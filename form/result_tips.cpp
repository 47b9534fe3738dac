// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/result_tips.h"

#include "calc/servo_units.h"

namespace kestrova {
namespace {

std::string InServoUnitsText(double ncm) {
  const ServoTorque torque = InServoUnits(ncm);
  return FormatTorque(torque.kgcm) + " kg·cm, " + FormatTorque(torque.ozin) + " oz·in";
}

}  // namespace

ResultTips ResultNotes(const HingeResult& values) {
  if (values.inputError) {
    const std::string why = "Die Rudertiefe ist größer als die Profiltiefe.";
    return {why, why};
  }
  return {InServoUnitsText(values.MR), InServoUnitsText(values.SR)};
}

ResultTips ResultToolTips(const HingeResult& values) {
  ResultTips tips = ResultNotes(values);
  if (values.inputError) return tips;
  // The numbers on a line of their own, so that no line grows long.
  const std::string heading = "Für Servo-Datenblätter:\n";
  return {heading + tips.hinge, heading + tips.servo};
}

}  // namespace kestrova
