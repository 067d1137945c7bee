// A borderless panel that keeps what is printed on it, like a picture box with
// a persistent drawing surface: texts stay where they were drawn until Clear.
//
//   panel->Clear();
//   panel->Print(3, 1, "52");   // top-left corner of the text at (3, 1)
//
// What the panel shows is also its accessible name, and its tooltip its
// accessible description, so that screen readers read the figures.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace quorvane {

class StatusPanel : public QWidget {
  Q_OBJECT

 public:
  explicit StatusPanel(QWidget* parent = nullptr);

  void Clear();
  void Print(int x, int y, const QString& text);

  // Width in pixels of a text in the panel's font.
  int TextWidth(const QString& text) const;

  // Everything printed since the last Clear, in the order printed.
  QString Text() const;
  // Where the first text since the last Clear was printed; (-1, -1) when none.
  QPoint TextOrigin() const;

  void SetTip(const QString& tip);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Printed {
    QPoint at;
    QString text;
  };
  std::vector<Printed> printed_;
};

}  // namespace quorvane
