// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/hinge_model.h"

#include "calc/checked_math.h"

namespace kestrova {
namespace {

using checked::Ext;

// Degrees per radian as the published tables that users check their results
// against were computed: 57.3, not 180/pi.
constexpr Ext kDegreesPerRadian = 57.3L;
constexpr Ext kTwoPi = 6.283185307179586477L;
constexpr Ext kFourOverPi = 1.2732395447351626862L;
// Air density 1.2255 kg/m^3 times 100 (N m to N cm); halved in the formula
// for the dynamic pressure.
constexpr Ext kDensityNcm = 122.55L;

// a * b * c * ..., multiplied from the left, each product checked.
template <typename... Rest>
Ext Product(Ext first, Rest... rest) {
  ((first = checked::Mul(first, rest)), ...);
  return first;
}

}  // namespace

HingeResult HingeModel::compute(const HingeInputs& in) {
  using checked::Add;
  using checked::Div;
  using checked::Mul;
  using checked::Sqrt;
  using checked::Store;
  using checked::Sub;

  // Lengths to metres; the servo arm and horn stay in mm, only their ratio counts.
  const double tF = Store(Div(in.tF, 1000));
  const double tK = Store(Div(in.tK, 1000));
  const double bK = Store(Div(in.bK, 1000));
  const double eta = Store(Div(in.eta, kDegreesPerRadian));

  HingeResult r;
  r.E = Store(Div(tK, tF));
  if (r.E > 1) {
    // A control surface wider than the surface it hangs on: flag it and go on
    // with E = 1 and the angle of the last sound calculation.
    r.inputError = true;
    r.E = 1;
  } else {
    theta_ = Store(checked::Atan(Div(Sqrt(r.E), Sqrt(Sub(1, r.E)))));
  }
  const double E = r.E;
  r.theta = theta_;

  const double f = Store(Div(1, Product(kTwoPi, E, E)));
  const Ext rootE1E = Sqrt(Mul(Sub(1, E), E));  // sqrt((1 - E) E)

  const double liftTerm = Store(Mul(rootE1E, Sub(3, Mul(2, E))));
  const double angleTerm = Store(Mul(Sub(3, Mul(4, E)), theta_));
  r.kA = Store(Mul(Sub(liftTerm, angleTerm), f));

  const double q = Store(Div(Sub(1, E), E));
  const double chordFactor = Store(Mul(Sqrt(Product(q, q, q)), kFourOverPi));
  const double angleFactor = Store(Sub(theta_, rootE1E));
  r.kEta = Store(Mul(chordFactor, angleFactor));

  r.cH = Store(Add(Mul(r.kA, in.Ca), Mul(r.kEta, eta)));
  r.MR = Store(Div(Product(r.cH, bK, tK, tK, in.Vm, in.Vm, kDensityNcm), 2));
  r.SR = Store(Div(Mul(r.MR, in.SH), in.RH));
  return r;
}

}  // namespace kestrova
