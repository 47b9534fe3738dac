#include "ui/diagram_view.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kestrova {

DiagramView::DiagramView(QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(QStringLiteral(":/kestrova/diagram.svg"), this)) {
  setFixedSize(kSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  renderer_->render(&painter, QRectF(QPointF(0, 0), kSize));
}

}  // namespace kestrova
