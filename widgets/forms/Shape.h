// A filled rectangle or a line, drawn beneath or over other controls and
// transparent to the mouse, like the shapes of a classic form designer.
//
//   shadow->setFill(QColor(0xC0, 0xC0, 0xC0));
//   shadow->setMaskMode(true);      // darkens what lies beneath
//   groove->setBorder(dark);        // a Line: one pixel across its width
#pragma once

#include <QColor>
#include <QWidget>

namespace quorvane::forms {

class Shape : public QWidget {
 public:
  enum class Kind { Rectangle, HorizontalLine };

  explicit Shape(QWidget* parent = nullptr, Kind kind = Kind::Rectangle);

  void setFill(const QColor& fill);  // invalid colour: not filled
  void setBorder(const QColor& border, int width = 1, Qt::PenStyle style = Qt::SolidLine);
  // Combine the colours with what lies beneath by bitwise and, as a shadow does.
  void setMaskMode(bool mask);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor fill_;
  QColor border_;
  int borderWidth_ = 0;
  Qt::PenStyle borderStyle_ = Qt::SolidLine;
  bool mask_ = false;
};

// A horizontal line in the colour of its border, as the separators are drawn.
class Line : public Shape {
 public:
  explicit Line(QWidget* parent = nullptr) : Shape(parent, Kind::HorizontalLine) {}
};

}  // namespace quorvane::forms
