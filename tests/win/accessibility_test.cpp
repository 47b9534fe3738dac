// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader (through Microsoft Active Accessibility) and the
// tooltips tell about the window.

// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on
#include <gtest/gtest.h>

#include <string>

#include "accessible.h"
#include "form/session/window_session.h"
#include "form/wording/catalogue.h"
#include "kestrova_process.h"
#include "shadow.h"
#include "window_steps.h"

namespace kestrova::test {
namespace {

class Accessibility : public AccessibleTest {};

TEST_F(Accessibility, EachFieldIsNamedByItsQuantity) {
  KestrovaProcess kestrova;
  for (const FieldRow& field : FieldTable()) {
    SCOPED_TRACE(field.name);
    const Accessible seen = AccessibleOf(kestrova.Control(field.name));
    EXPECT_EQ(seen.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(seen.name, Say(field.accessibleName));
    EXPECT_EQ(seen.value, field.row->text);
  }
}

TEST_F(Accessibility, TooltipsTellWhatToTypeAndTheResultsInServoUnits) {
  KestrovaProcess kestrova;
  Shadow shadow;
  const std::string field = WindowSession::StartField().name, help = shadow.Look(field).tip;
  EXPECT_EQ(ToolTipOver(kestrova, kestrova.Control(field), help), help);
  const std::string hinge = shadow.Look(HingeName()).tip;
  EXPECT_EQ(ToolTipOver(kestrova, kestrova.Control(HingeName()), hinge), hinge);
  // Six lines: the data sheets' units, the servo moment with the model
  // reserve, what to compare it with, and how far the servo turns.
  const std::string servo = shadow.Look(ServoName()).tip;
  EXPECT_EQ(ToolTipOver(kestrova, kestrova.Control(ServoName()), servo), servo);
  // After a change each result has the tip of its own moment.
  TypeOver(kestrova, "TTK", "85");
  ASSERT_FALSE(shadow.Change("TTK", "85").box);
  const std::string servoAfter = shadow.Look(ServoName()).tip, hingeAfter = shadow.Look(HingeName()).tip;
  EXPECT_EQ(ToolTipOver(kestrova, kestrova.Control(ServoName()), servoAfter), servoAfter);
  EXPECT_EQ(ToolTipOver(kestrova, kestrova.Control(HingeName()), hingeAfter), hingeAfter);
}

}  // namespace
}  // namespace kestrova::test
