// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/result_tips.h"

#include "calc/recalc_run.h"
#include "calc/servo_units.h"
#include "form/control_table.h"

namespace kestrova {
namespace {

// The numbers on a line of their own, so that no line grows long.
std::string InServoUnitsText(double ncm) {
  const ServoTorque torque = InServoUnits(ncm);
  return "Für Servo-Datenblätter:\n" + FormatTorque(torque.kgcm) + " kg·cm, " + FormatTorque(torque.ozin) +
         " oz·in";
}

}  // namespace

ResultTips ResultToolTips(const HingeResult& values) {
  if (values.inputError) {
    const std::string why = "Die Rudertiefe ist größer als die Profiltiefe.";
    return {why, why};
  }
  return {InServoUnitsText(values.MR), InServoUnitsText(values.SR)};
}

ResultTips StoredResultToolTips() {
  HingeModel fresh;
  return ResultToolTips(RecalcRun(fresh, StoredInputTexts()).values);
}

}  // namespace kestrova
