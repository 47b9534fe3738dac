// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

class QAction;
class QMenu;

namespace kestrova {

// The Paste action of a field's standard context menu, or nullptr.
QAction* PasteAction(const QMenu* menu);

// What a field takes from a text pasted or dropped into it (UTF-8): a part
// of that text, or nothing when Qt's own paste is right.
using PasteRule = std::function<std::optional<std::string_view>(std::string_view text)>;

// An input field: a single-line edit that, like the native ones, keeps only
// the first line of a text pasted (by keyboard, context menu or middle
// click) or dropped into it, as its window's session says
// (WindowSession::Paste). A text of one line, and typing, take Qt's own way
// unchanged.
class FieldEdit : public QLineEdit {
 public:
  FieldEdit(const QString& text, PasteRule pasted, QWidget* parent)
      : QLineEdit(text, parent), pasted_(std::move(pasted)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  PasteRule pasted_;
};

}  // namespace kestrova
