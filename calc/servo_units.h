#pragma once

// A moment in the units servo data sheets use.

namespace kestrova {

struct ServoTorque {
  double kgcm;  // kilogram-force centimetres
  double ozin;  // ounce-force inches
};

// ncm / 9.80665 and ncm / 0.706155, plain IEEE divisions that never fault.
//
// Example: 11.5418 Ncm -> 1.1769 kg·cm, 16.3446 oz·in
ServoTorque InServoUnits(double ncm);

}  // namespace kestrova
