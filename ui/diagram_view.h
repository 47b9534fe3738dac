// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QSvgRenderer;

namespace kestrova {

// The diagram that explains the inputs, drawn from a vector picture at the
// given size, so that it stays sharp at every scale factor.
class DiagramView : public QWidget {
  Q_OBJECT

 public:
  DiagramView(QSize size, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer* renderer_;
};

}  // namespace kestrova
