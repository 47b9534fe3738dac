// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/recalculation.h"

#include <gtest/gtest.h>

#include <variant>

#include "form/control_table.h"

namespace kestrova {
namespace {

InputTexts StoredWith(std::string InputTexts::*field, const char* text) {
  InputTexts texts = StoredInputTexts();
  texts.*field = text;
  return texts;
}

TEST(Recalculate, GivesTheStoredResultsForTheStoredTexts) {
  HingeModel model;
  const Recalculation run = Recalculate(model, StoredInputTexts());
  const auto* shown = std::get_if<ShownResults>(&run);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->hinge, ResultControl(ControlRole::HingeResult).text);
  EXPECT_EQ(shown->servo, ResultControl(ControlRole::ServoResult).text);
  EXPECT_EQ(shown->tips.hinge, StoredResultToolTips().hinge);
  EXPECT_EQ(shown->tips.servo, StoredResultToolTips().servo);
}

TEST(Recalculate, GivesEachFaultAsItsKindAndBoxText) {
  struct Row {
    InputTexts texts;
    MathFault kind;
    const char* box;
  };
  const Row rows[] = {
      {StoredWith(&InputTexts::TTF, ""), MathFault::ZeroDivide, "Gleitkommadivision durch Null."},
      {StoredWith(&InputTexts::TTK, "-40"), MathFault::InvalidOp, "Ungültige Gleitkommaoperation."},
      {StoredWith(&InputTexts::TVm, "1e200"), MathFault::Overflow, "Gleitkommaüberlauf."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.box);
    HingeModel model;
    const Recalculation run = Recalculate(model, row.texts);
    const auto* fault = std::get_if<ShownFault>(&run);
    ASSERT_NE(fault, nullptr);
    EXPECT_EQ(fault->kind, row.kind);
    EXPECT_EQ(fault->boxText, row.box);
  }
}

TEST(Recalculate, CarriesTheHingeAngleOnTheCallersModel) {
  // A control surface wider than its surface keeps the angle of the run
  // before: 0 on a fresh model, that of the stored texts after them.
  const InputTexts wide = StoredWith(&InputTexts::TTK, "200");
  HingeModel model;
  const Recalculation first = Recalculate(model, wide);
  EXPECT_EQ(std::get<ShownResults>(first).tips.hinge, "Die Rudertiefe ist größer als die Profiltiefe.");
  Recalculate(model, StoredInputTexts());
  EXPECT_NE(model.theta(), 0);
  EXPECT_EQ(std::get<ShownResults>(Recalculate(model, wide)).hinge, "Eingabefehler");
  EXPECT_NE(model.theta(), 0);
}

}  // namespace
}  // namespace kestrova
