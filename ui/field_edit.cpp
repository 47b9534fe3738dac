// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {
namespace {

// What a field takes from a pasted or dropped text, or nothing when Qt's own
// paste is right.
std::optional<QString> FirstLineOf(const QString& text, const PasteRule& rule) {
  const std::string utf8 = text.toStdString();
  const std::optional<std::string_view> line = rule(utf8);
  if (!line) return std::nullopt;
  return QString::fromUtf8(line->data(), static_cast<qsizetype>(line->size()));
}

// Pastes what the field takes from the clipboard's text and tells whether it
// did; a text the rule leaves alone is left to Qt.
bool PastedFirstLine(QLineEdit& field, const PasteRule& rule, QClipboard::Mode mode = QClipboard::Clipboard) {
  const std::optional<QString> line = FirstLineOf(QGuiApplication::clipboard()->text(mode), rule);
  if (!line || field.isReadOnly()) return false;
  field.insert(*line);  // replaces the selection, as a paste does
  return true;
}

}  // namespace

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && PastedFirstLine(*this, pasted_)) return event->accept();
  QLineEdit::keyPressEvent(event);
}

QAction* PasteAction(const QMenu* menu) {
  const QString paste = QLineEdit::tr("&Paste");  // in the language of Qt's own texts
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) return action;
  }
  return nullptr;
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (QAction* pasteAction = PasteAction(menu)) {
    disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
    connect(pasteAction, &QAction::triggered, this, [this] {
      if (!PastedFirstLine(*this, pasted_)) paste();
    });
  }
  menu->popup(event->globalPos());
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the X11 selection.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    if (PastedFirstLine(*this, pasted_, QClipboard::Selection)) return event->accept();
  }
  QLineEdit::mouseReleaseEvent(event);
}

void FieldEdit::dropEvent(QDropEvent* event) {
  const std::optional<QString> line = FirstLineOf(event->mimeData()->text(), pasted_);
  if (!line) return QLineEdit::dropEvent(event);
  QMimeData firstLine;
  firstLine.setText(*line);
  QDropEvent cut(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                 event->modifiers(), event->type());
  cut.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&cut);
  event->setDropAction(cut.dropAction());
  event->setAccepted(cut.isAccepted());
}

}  // namespace kestrova
