// A filled rectangle or a line, drawn beneath or over other controls and
// transparent to the mouse, like the shapes of a classic form designer.
#pragma once

#include <QColor>
#include <QWidget>

namespace quorvane::forms {

class Shape : public QWidget {
 public:
  enum class Kind { Rectangle, HorizontalLine };

  explicit Shape(QWidget* parent = nullptr, Kind kind = Kind::Rectangle);

  void SetFill(const QColor& fill);  // invalid colour: not filled
  void SetBorder(const QColor& border, int width = 1, Qt::PenStyle style = Qt::SolidLine);
  // Combine the colours with what lies beneath by bitwise and, as a shadow does.
  void SetMaskMode(bool mask);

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

}  // namespace quorvane::forms
