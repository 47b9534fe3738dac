// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/servo_units.h"

namespace kestrova {
namespace {

constexpr double kNcmPerKgcm = 9.80665;   // standard gravity, N per kgf
constexpr double kNcmPerOzin = 0.706155;  // 0.278014 N per ozf times 2.54 cm per in

}  // namespace

ServoTorque InServoUnits(double ncm) { return {ncm / kNcmPerKgcm, ncm / kNcmPerOzin}; }

// Ncm over N per kgf and the chord in cm is kgf, in grams a thousand times more.
double BenchWeightGrams(double ncm, double chordMm) { return ncm / kNcmPerKgcm / (chordMm / 10) * 1000; }

}  // namespace kestrova
