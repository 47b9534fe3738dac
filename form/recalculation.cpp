// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/recalculation.h"

#include "form/error_box.h"

namespace kestrova {

Recalculation Recalculate(HingeModel& model, const InputTexts& texts) {
  try {
    RecalcResult run = RecalcRun(model, texts);
    return ShownResults{std::move(run.hingeMoment), std::move(run.servoMoment), ResultToolTips(run.values),
                        run.values};
  } catch (const EMathError& fault) {
    return ShownFault{fault.kind(), ErrorBoxText(fault.what())};
  }
}

}  // namespace kestrova
