#include "calc/servo_units.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(ServoUnits, ConvertsNcmToDataSheetUnits) {
  EXPECT_DOUBLE_EQ(InServoUnits(9.80665).kgcm, 1.0);
  EXPECT_DOUBLE_EQ(InServoUnits(0.706155).ozin, 1.0);
  const ServoTorque defaults = InServoUnits(11.5418);
  EXPECT_NEAR(defaults.kgcm, 1.1769, 5e-5);
  EXPECT_NEAR(defaults.ozin, 16.3446, 5e-5);
  EXPECT_LT(InServoUnits(-5.7061).kgcm, 0);
}

}  // namespace
}  // namespace kestrova
