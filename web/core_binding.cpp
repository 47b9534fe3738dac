// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's way into the core: one HingeModel and the eight field texts for
// the page's lifetime, and RecalcRun. Every fault is caught here and comes
// out as its kind and its German message; nothing unwinds into JavaScript.
// Texts are UTF-8, as the page's fields give them.

#include <emscripten/emscripten.h>

#include <string>

#include "calc/math_error.h"
#include "calc/recalc_run.h"
#include "form/app_title.h"
#include "form/control_table.h"
#include "form/error_box.h"
#include "form/result_tips.h"

namespace {

using namespace kestrova;

struct Page {
  HingeModel model;  // carries the hinge angle from run to run, as the window's does
  InputTexts texts;
  RecalcResult result;
  ResultTips tips;
  std::string faultKind;
  std::string faultMessage;
  std::string faultText;
  std::string title;
};

Page& ThePage() {
  static Page page;
  return page;
}

void Fault(const char* kind, const EMathError& fault) {
  Page& page = ThePage();
  page.faultKind = kind;
  page.faultMessage = fault.what();
  page.faultText = ErrorBoxText(page.faultMessage);
}

}  // namespace

extern "C" {

// Room for the text of a field (0 to 7, in tab order) of the given length
// in bytes, plus its terminating zero; the page writes the text there.
// Returns nullptr for a field that does not exist.
EMSCRIPTEN_KEEPALIVE char* kestrova_field_text(int field, int bytes) {
  const auto fields = FieldTable();
  if (field < 0 || static_cast<std::size_t>(field) >= fields.size() || bytes < 0) return nullptr;
  std::string& text = ThePage().texts.*fields[static_cast<std::size_t>(field)].text;
  text.assign(static_cast<std::size_t>(bytes), '\0');
  return text.data();
}

// One recalculation of the eight texts. Returns 1 when it gave both result
// texts and tooltips, 0 when it ended in a fault: then its kind, message and
// box text are there, and the results are those of the last sound run.
EMSCRIPTEN_KEEPALIVE int kestrova_recalc() {
  Page& page = ThePage();
  try {
    page.result = RecalcRun(page.model, page.texts);
    page.tips = ResultToolTips(page.result.values);
    return 1;
  } catch (const EZeroDivide& fault) {
    Fault("EZeroDivide", fault);
  } catch (const EInvalidOp& fault) {
    Fault("EInvalidOp", fault);
  } catch (const EOverflow& fault) {
    Fault("EOverflow", fault);
  }
  return 0;
}

EMSCRIPTEN_KEEPALIVE const char* kestrova_hinge_text() { return ThePage().result.hingeMoment.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* kestrova_servo_text() { return ThePage().result.servoMoment.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* kestrova_hinge_tip() { return ThePage().tips.hinge.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* kestrova_servo_tip() { return ThePage().tips.servo.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* kestrova_fault_kind() { return ThePage().faultKind.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* kestrova_fault_message() { return ThePage().faultMessage.c_str(); }
// The error box's text: the message with the "." rule applied.
EMSCRIPTEN_KEEPALIVE const char* kestrova_fault_text() { return ThePage().faultText.c_str(); }

// The title for the error box's caption, from the page's path.
EMSCRIPTEN_KEEPALIVE const char* kestrova_app_title(const char* path) {
  return (ThePage().title = AppTitle(path)).c_str();
}

}  // extern "C"
