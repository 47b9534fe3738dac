// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/result_tips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"

namespace kestrova {
namespace {

// Both results' lines and tips, with no rotation of the servo to tell.
struct Tips {
  std::string hinge, servo, hingeLines, servoLines;
};
Tips TipsOf(const HingeResult& values) {
  Tips tips{"", "", ResultLines(RowRole::HingeResult, values, {}),
            ResultLines(RowRole::ServoResult, values, {})};
  tips.hinge = ResultTip(values, tips.hingeLines);
  tips.servo = ResultTip(values, tips.servoLines);
  return tips;
}

TEST(ResultTip, GivesServoUnitsAndTheReserveOrWhyTheInputsAreWrong) {
  HingeModel model;
  const Tips defaults = TipsOf(model.compute({39, 170, 40, 450, 12, 0.5, 7.5, 16}));
  EXPECT_EQ(defaults.hinge, "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in");
  EXPECT_EQ(defaults.servo,
            "Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n9.2 Ncm "
            "(0.94 kg·cm)");
  // No moment to speak of, and no reserve either.
  const Tips wide = TipsOf(model.compute({39, 170, 200, 450, 12, 0.5, 7.5, 16}));
  EXPECT_EQ(wide.hinge, "Die Rudertiefe ist größer als die Profiltiefe.");
  EXPECT_EQ(wide.servo, wide.hinge);
  // The servo's rotation, last; none while there is no moment.
  const ServoTurn turn{ServoTurn::Kind::Turns, 26.33};
  EXPECT_EQ(ResultLines(RowRole::ServoResult, model.compute({39, 170, 40, 450, 12, 0.5, 7.5, 16}), turn),
            defaults.servoLines + "\nServo dreht dafür 26°");
  EXPECT_EQ(ResultLines(RowRole::HingeResult, model.compute({39, 170, 40, 450, 12, 0.5, 7.5, 16}), turn),
            defaults.hingeLines);
  EXPECT_EQ(ResultLines(RowRole::ServoResult, model.compute({39, 170, 200, 450, 12, 0.5, 7.5, 16}), turn),
            wide.servo);
}

TEST(ResultLines, AreTheTipsWithoutTheirHeading) {
  HingeModel model;
  for (const double chord : {40.0, 200.0}) {
    SCOPED_TRACE(chord);
    const Tips tips = TipsOf(model.compute({39, 170, chord, 450, 12, 0.5, 7.5, 16}));
    const std::string heading = chord > 170 ? "" : "Für Servo-Datenblätter:\n";
    EXPECT_EQ(tips.hinge, heading + tips.hingeLines);
    EXPECT_EQ(tips.servo, heading + tips.servoLines);
  }
}

// The servo moment times the reserve, as the label rounds it and in kg·cm;
// worked by hand with the factor 1.7.
TEST(ResultLines, GiveTheServoMomentWithTheReserve) {
  struct Row {
    const char* what;
    HingeInputs in;
    const char* reserve;
  };
  const Row rows[] = {
      // 5.4102 Ncm * 1.7 = 9.197 Ncm, / 9.80665 = 0.938 kg·cm
      {"start values", {39, 170, 40, 450, 12, 0.5, 7.5, 16}, "9.2 Ncm (0.94 kg·cm)"},
      // 20.5118 Ncm * 1.7 = 34.870 Ncm, / 9.80665 = 3.556 kg·cm
      {"a flap of 85 mm", {39, 170, 85, 450, 12, 0.5, 7.5, 16}, "34.9 Ncm (3.56 kg·cm)"},
      // -5.4102 Ncm * 1.7: the sign the label shows
      {"deflected the other way", {39, 170, 40, 450, -12, -0.5, 7.5, 16}, "-9.2 Ncm (-0.94 kg·cm)"},
      // 3.5575e297 Ncm * 1.7 = 6.048e297 Ncm, / 9.80665 = 6.167e296 kg·cm: short
      // for any value, as the results write it
      {"a speed of 1e150", {1e150, 170, 40, 450, 12, 0.5, 7.5, 16}, "6.0E+0297 Ncm (6.2E+0296 kg·cm)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string note = ResultLines(RowRole::ServoResult, HingeModel().compute(row.in), {});
    const std::string_view reserve = std::string_view(note).substr(note.rfind('\n') + 1);
    EXPECT_EQ(reserve, row.reserve);
    EXPECT_NE(note.find("\nServowahl mit Modellreserve ×1.7:\n"), std::string::npos);
  }
}

// The committed comparison's columns by their names, one map a row.
std::vector<std::map<std::string, std::string>> Table(const char* file) {
  std::ifstream in(std::string(KESTROVA_SOURCE_DIR) + "/docs/accuracy/" + file);
  std::vector<std::string> names;
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    for (std::size_t at = 0; at <= line.size();) {
      const std::size_t comma = std::min(line.find(',', at), line.size());
      cells.push_back(line.substr(at, comma - at));
      at = comma + 1;
    }
    if (names.empty()) {
      names = cells;
      continue;
    }
    std::map<std::string, std::string>& row = rows.emplace_back();
    for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
  }
  return rows;
}

double Number(const std::string& text) {
  const ReadResult read = ReadNumber(text);
  EXPECT_EQ(read.errorPos, 0) << text;
  return read.value;
}

// The factor is what the comparison in docs/accuracy/ needs: its least
// ratio of the model to a reference, among XFOIL's converged viscous cases
// from kModelReserveFrom degrees on and among the wind tunnel's values plus
// their reading accuracy, turned into a factor and rounded up to a tenth.
// A new comparison that needs more fails here until the factor follows.
TEST(ModelReserve, IsWhatTheCommittedComparisonNeeds) {
  double least = HUGE_VAL;
  std::size_t counted = 0;
  for (const auto& row : Table("hinge_moments.csv")) {
    if (row.at("ratio_visc").empty() || Number(row.at("eta_deg")) < kModelReserveFrom) continue;
    least = std::fmin(least, Number(row.at("ratio_visc")));
    ++counted;
  }
  for (const auto& row : Table("wind_tunnel.csv")) {
    if (row.at("model_over_measured_least").empty()) continue;
    least = std::fmin(least, Number(row.at("model_over_measured_least")));
    ++counted;
  }
  EXPECT_GT(counted, 100U);  // both tables were read
  EXPECT_DOUBLE_EQ(kModelReserve, std::ceil(10 / least - 1e-9) / 10) << "least ratio " << least;
}

}  // namespace
}  // namespace kestrova
