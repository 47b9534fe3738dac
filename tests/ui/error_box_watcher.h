// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every error box that opens while it lives, as a person would:
// notes what the box shows, then presses OK.
class ErrorBoxWatcher : public QObject {
 public:
  struct Box {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    int buttonCount;
    bool okButton;
    QString okText;  // what the OK button says
    bool applicationModal;
  };

  ErrorBoxWatcher();

  const QList<Box>& boxes() const { return boxes_; }
  QStringList texts() const;
  void clear() { boxes_.clear(); }

 private:
  void Poll();

  QTimer timer_;
  QList<Box> boxes_;
};
