// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/diagram_view.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kestrova {

DiagramView::DiagramView(QSize size, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(QStringLiteral(":/kestrova/diagram.svg"), this)) {
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  renderer_->render(&painter, rect());
}

}  // namespace kestrova
