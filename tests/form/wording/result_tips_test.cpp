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
#include "form/wording/notes.h"
#include "support/rows_by_name.h"

namespace kestrova {
namespace {

// Both results' words for the texts, with the servo's rotation left out.
struct Words {
  ResultWords hinge, servo;
};
Words WordsOf(const InputTexts& texts) {
  HingeModel model;
  InputReadings readings;
  const RecalcResult run = RecalcRun(model, texts, &readings);
  return {ResultHelp(RowRole::HingeResult, run.values, readings, {}),
          ResultHelp(RowRole::ServoResult, run.values, readings, {})};
}
InputTexts With(std::string InputTexts::*field, std::string text) {
  InputTexts texts = StoredInputTexts();
  texts.*field = std::move(text);
  return texts;
}

TEST(ResultHelp, GivesServoUnitsTheBenchWeightAndTheReserveOrWhyTheInputsAreWrong) {
  const Words defaults = WordsOf(StoredInputTexts());
  EXPECT_EQ(
      defaults.hinge.tip,
      "Für Servo-Datenblätter:\n1.18 kg·cm, 16.34 oz·in\nPrüfgewicht: 294 g an der Endleiste des Ruders; "
      "das Servo muss es damit im Ausschlag halten");
  EXPECT_EQ(defaults.servo.tip,
            "Für Servo-Datenblätter:\n0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n9.2 Ncm "
            "(0.94 kg·cm)\nmit dem Stellmoment des Servos bei der Spannung vergleichen, mit der es fliegt");
  // What a phone shows under the results, which it showed before: no
  // heading, and the lines the tips gained left out.
  EXPECT_EQ(defaults.hinge.inSight, "1.18 kg·cm, 16.34 oz·in");
  EXPECT_EQ(defaults.servo.inSight,
            "0.55 kg·cm, 7.66 oz·in\nServowahl mit Modellreserve ×1.7:\n9.2 Ncm (0.94 kg·cm)");
  // No moment to speak of, and nothing else either.
  const Words wide = WordsOf(With(&InputTexts::TTK, "200"));
  for (const ResultWords* words : {&wide.hinge, &wide.servo}) {
    EXPECT_EQ(words->tip, "Die Rudertiefe ist größer als die Profiltiefe.");
    EXPECT_EQ(words->inSight, words->tip);
  }
  // The servo's rotation, last; none while there is no moment.
  HingeModel model;
  InputReadings readings;
  const RecalcResult run = RecalcRun(model, StoredInputTexts(), &readings);
  const ServoTurn turn{ServoTurn::Kind::Turns, 26.33};
  EXPECT_EQ(ResultHelp(RowRole::ServoResult, run.values, readings, turn).inSight,
            defaults.servo.inSight + "\nServo dreht dafür 26°");
  EXPECT_EQ(ResultHelp(RowRole::HingeResult, run.values, readings, turn).tip, defaults.hinge.tip);
}

// The servo moment times the reserve, as the label rounds it and in kg·cm;
// worked by hand with the factor 1.7.
TEST(ResultHelp, GivesTheServoMomentWithTheReserve) {
  struct Row {
    const char* what;
    InputTexts texts;
    const char* reserve;
  };
  const Row rows[] = {
      // 5.4102 Ncm * 1.7 = 9.197 Ncm, / 9.80665 = 0.938 kg·cm
      {"start values", StoredInputTexts(), "9.2 Ncm (0.94 kg·cm)"},
      // 20.5118 Ncm * 1.7 = 34.870 Ncm, / 9.80665 = 3.556 kg·cm
      {"a flap of 85 mm", With(&InputTexts::TTK, "85"), "34.9 Ncm (3.56 kg·cm)"},
      // -2.6747 Ncm * 1.7: the sign the label shows
      {"deflected the other way", With(&InputTexts::Teta, "-12"), "-4.5 Ncm (-0.46 kg·cm)"},
      // 3.5575e297 Ncm * 1.7 = 6.048e297 Ncm, / 9.80665 = 6.167e296 kg·cm: short
      // for any value, as the results write it
      {"a speed of 1e150", With(&InputTexts::TVm, "1e150"), "6.0E+0297 Ncm (6.2E+0296 kg·cm)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string lines = WordsOf(row.texts).servo.inSight;
    const std::string heading = "Servowahl mit Modellreserve ×1.7:\n";
    const std::size_t at = lines.find(heading);
    ASSERT_NE(at, std::string::npos) << lines;
    EXPECT_EQ(lines.substr(at + heading.size(), lines.find('\n', at + heading.size()) - at - heading.size()),
              row.reserve);
  }
}

// Where ×1.7 was checked and where not, each boundary with its neighbour.
TEST(ResultHelp, SaysWhereTheReserveWasNotChecked) {
  struct Row {
    const char* field;
    const char* text;
    const char* outside;  // the line, or "" for none
  };
  const Row rows[] = {
      {"Teta", "10", ""},
      {"Teta", "9.9", "×1.7 geprüft für 10°–25°; hier 9.9°"},
      {"Teta", "-25", ""},
      {"Teta", "25.1", "×1.7 geprüft für 10°–25°; hier 25.1°"},
      {"TTK", "25.5", ""},  // E 0.15 exactly
      {"TTK", "25", "×1.7 geprüft für E 0.15–0.45; hier E 0.147"},
      {"TTK", "76.5", ""},  // E 0.45
      {"TTK", "77", "×1.7 geprüft für E 0.15–0.45; hier E 0.453"},
      {"Teta", "25.01", "×1.7 geprüft für 10°–25°; hier 25.01°"},
      {"Teta", "12,5", ""},  // read as 12: its note says so
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " " + row.text);
    InputTexts texts = StoredInputTexts();
    texts.*test::FindField(row.field)->text = row.text;
    std::string lines = "\n";
    (lines += WordsOf(texts).servo.inSight) += '\n';
    if (*row.outside == '\0') {
      EXPECT_EQ(lines.find("geprüft"), std::string::npos) << lines;
    } else {
      std::string line = "\n";
      (line += row.outside) += '\n';
      EXPECT_NE(lines.find(line), std::string::npos) << lines;
    }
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
