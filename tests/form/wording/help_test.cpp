// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/help.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "calc/lift_rule.h"
#include "calc/number_text.h"
#include "support/rows_by_name.h"
#include "support/speaking.h"

namespace kestrova {
namespace {

// The cells of docs/accuracy.md's table of the rule of thumb, by the first
// cell of each row.
std::map<std::string, std::vector<double>> RuleTable() {
  std::ifstream in(std::string(KESTROVA_SOURCE_DIR) + "/docs/accuracy.md");
  std::map<std::string, std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("| Rudertiefe / Flächentiefe E") && !line.starts_with("| k |") &&
        !line.starts_with("| Ca bei "))
      continue;
    std::vector<std::string> cells;
    for (std::size_t at = 1; at < line.size();) {
      const std::size_t bar = line.find('|', at);
      std::string cell = line.substr(at, bar - at);
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
      at = bar + 1;
    }
    std::vector<double>& numbers = rows[cells.front()];
    for (std::size_t i = 1; i < cells.size(); ++i) {
      if (!cells[i].empty()) numbers.push_back(ReadNumber(cells[i]).value);
    }
  }
  return rows;
}

// The table users read is the one the help works with.
TEST(Help, TheRuleOfThumbIsTheTableOfTheAccuracyDocument) {
  const auto table = RuleTable();
  const std::vector<double>& ratios = table.at("Rudertiefe / Flächentiefe E");
  ASSERT_EQ(ratios.size(), std::size(kLiftRule));
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    SCOPED_TRACE(ratios[i]);
    EXPECT_EQ(ratios[i], kLiftRule[i].chordRatio);
    EXPECT_EQ(table.at("k")[i], kLiftRule[i].k);
    // Its Ca as the document rounds it: to two significant digits.
    for (const double eta : {10.0, 20.0}) {
      const double written = table.at("Ca bei " + NumberInText(eta, 0) + "°")[i];
      EXPECT_NEAR(written, *LiftRuleCa(ratios[i], eta), 0.05 * written) << eta;
    }
  }
}

TEST(Help, IsInTheLanguageSpoken) {
  HingeModel model;
  InputReadings readings;
  (void)RecalcRun(model, StoredInputTexts(), &readings);
  const test::Speaking english(Language::English);
  const FieldWords words = FieldHelp(*test::FindField("TTK"), readings);
  EXPECT_EQ(words.tip,
            "Chord of the control surface, from the hinge line to the trailing edge, in mm\n"
            "The decimal separator is a point.");
  EXPECT_EQ(words.help, words.tip);
}

// English modellers read a speed in mph as well.
TEST(Help, GivesTheSpeedInTheUnitsOfTheLanguageSpoken) {
  HingeModel model;
  InputReadings readings;
  (void)RecalcRun(model, StoredInputTexts(), &readings);
  const test::Speaking english(Language::English);
  EXPECT_EQ(
      FieldHelp(*test::FindField("TVm"), readings).tip,
      "Airspeed of the model in m/s\n"
      "The highest speed at which the control surface is fully deflected, as in a dive, not the cruising "
      "speed: the moment grows with the square of the speed\n"
      "39 m/s = 140 km/h = 87 mph\n"
      "The decimal separator is a point.");
}

}  // namespace
}  // namespace kestrova
