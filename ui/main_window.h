// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "calc/hinge_model.h"
#include "calc/recalc_run.h"
#include "form/recalculation.h"

class QLabel;
class QLineEdit;

namespace kestrova {

// The program's window: the diagram, the eight input fields placed on the
// dimensions they set, and the two results below. Every change of a field's
// text recalculates at once.
class TKestrova : public QWidget {
  Q_OBJECT

 public:
  explicit TKestrova(QWidget* parent = nullptr);

  // What every change of a field calls: reads the eight fields and
  // recalculates; shows the hinge moment in Lab_MR, then the servo moment in
  // Lab_SR, with their tooltips. A fault leaves both labels as they were and
  // is shown in the error box; it never unwinds through Qt.
  void Rechnen();

 private:
  InputTexts CurrentTexts() const;
  void Show(const ShownResults& shown);
  // The results in servo data-sheet units, as the result labels' tooltips.
  void ShowToolTips(const ResultTips& tips);

  struct Field {
    QLineEdit* edit;
    std::string InputTexts::*text;  // the text it fills
  };

  HingeModel model_;
  std::vector<Field> fields_;  // in tab order, which is the order they are read in
  QLabel* Lab_MR = nullptr;
  QLabel* Lab_SR = nullptr;
};

}  // namespace kestrova
