// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "form/session/window_session.h"

class QLineEdit;

namespace kestrova {

// The program's window on Qt: every row of form/'s table a widget, and every
// change of a field handed to the window's session
// (form/session/window_session.h), whose answer it draws.
class TKestrova : public QWidget {
  Q_OBJECT

 public:
  explicit TKestrova(QWidget* parent = nullptr);
  ~TKestrova() override;

  // What every change of a field calls, with the field's new text: draws
  // what the session answers. A fault never unwinds through Qt: it comes
  // back as its box.
  void Rechnen(const FieldRow& field, const QString& text);

 private:
  QWidget* Control(const Row& row) const { return controls_[RowIndex(row)]; }
  QLineEdit* Edit(const FieldRow& field) const;
  // Draws each row anew as the session says, in its place.
  void Show(const std::vector<RowUpdate>& updates);

  WindowSession session_;
  std::array<QWidget*, kRowCount> controls_{};  // by row of the table
  QMetaObject::Connection focusWatch_;
};

}  // namespace kestrova
