// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

class QAction;
class QMenu;

namespace kestrova {

// The Paste action of a field's standard context menu, or nullptr.
QAction* PasteAction(const QMenu* menu);

// An input field: a single-line edit that, like the native ones, keeps only
// the first line of a text pasted (by keyboard, context menu or middle
// click) or dropped into it (WindowSession::Pasted). A text of one line, and
// typing, take Qt's own way unchanged.
class FieldEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace kestrova
