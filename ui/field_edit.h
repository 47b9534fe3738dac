// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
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

 private:
  // Pastes the first line of the clipboard's text when it has more than one
  // and tells whether it did; a text of one line is left to Qt.
  bool PastedFirstLine(QClipboard::Mode mode);
};

}  // namespace kestrova
