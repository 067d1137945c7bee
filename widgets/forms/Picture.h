// A picture drawn from an SVG resource, stretched to the control's rectangle
// so that it stays sharp at any screen scale. Can act as a button: it emits
// clicked() on a left click and, once makeButton() made it one, also on Space
// or Enter when Tab has brought it the focus.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace quorvane::forms {

class Picture : public QWidget {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent = nullptr);

  // An SVG (or any image Qt reads) by resource path; empty text shows nothing.
  void setSource(const QString& path);
  QString source() const { return source_; }

  void setBorder(bool border);

  // A tab stop pressed by Space or Enter, with a focus rectangle, that
  // assistive tools meet as a button named by its tooltip (KeyboardButton.h).
  void makeButton();
  bool isButton() const;

 signals:
  void clicked();
  void mouseMoved(QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The picture at the control's size and the screen's density, drawn again
  // only when either changes; the first column only of one whose rows are
  // each one colour, stretched across when painted.
  const QPixmap& rendered();

  QString source_;
  bool unreadable_ = false;  // source_ is no picture: not read again
  QPixmap rendered_;
  QSize renderedSize_;
  qreal renderedRatio_ = 0;
  bool border_ = false;
};

}  // namespace quorvane::forms
