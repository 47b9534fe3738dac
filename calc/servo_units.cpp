#include "calc/servo_units.h"

namespace kestrova {

constexpr double kNcmPerKgcm = 9.80665;   // standard gravity, N per kgf
constexpr double kNcmPerOzin = 0.706155;  // 0.278014 N per ozf times 2.54 cm per in

ServoTorque InServoUnits(double ncm) { return {ncm / kNcmPerKgcm, ncm / kNcmPerOzin}; }

}  // namespace kestrova
