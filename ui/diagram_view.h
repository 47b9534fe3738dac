#pragma once

#include <QWidget>

class QSvgRenderer;

namespace kestrova {

// The diagram that explains the inputs, drawn from a vector picture at its
// natural size, so that it stays sharp at every scale factor.
class DiagramView : public QWidget {
  Q_OBJECT

 public:
  explicit DiagramView(QWidget* parent = nullptr);

  static constexpr QSize kSize{402, 209};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer* renderer_;
};

}  // namespace kestrova
