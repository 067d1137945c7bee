/*
 * Keeps a list of texts with their positions and repaints them all from it, so what was printed
 * survives every repaint until Clear. Print and Clear change the list, refresh the accessible name
 * and request a repaint; the drawing itself happens later in paintEvent.
 */
#include "StatusPanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "Twips.h"

namespace quorvane {

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(forms::PointsToPixels(9.0));
  setFont(font);
  setBackgroundRole(QPalette::Button);
  setForegroundRole(QPalette::WindowText);
  setAutoFillBackground(true);
}

void StatusPanel::Clear() {
  printed_.clear();
  setAccessibleName(QString());
  update();
}

void StatusPanel::Print(int x, int y, const QString& text) {
  printed_.push_back({QPoint(x, y), text});
  // The name is rebuilt from the whole list: after "a" and "b" it reads "a b".
  setAccessibleName(Text());
  update();
}

int StatusPanel::TextWidth(const QString& text) const {
  return fontMetrics().horizontalAdvance(text);
}

QString StatusPanel::Text() const {
  QStringList texts;
  for (const Printed& item : printed_) texts.append(item.text);
  return texts.join(QLatin1Char(' '));
}

QPoint StatusPanel::TextOrigin() const {
  return printed_.empty() ? QPoint(-1, -1) : printed_.front().at;
}

void StatusPanel::SetTip(const QString& tip) {
  setToolTip(tip);
  setAccessibleDescription(tip);
}

void StatusPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics = fontMetrics();
  // drawText expects the baseline, while Print takes the top edge: with y = 1 and an ascent of 11
  // the baseline is at 12.
  for (const Printed& item : printed_)
    painter.drawText(item.at.x(), item.at.y() + metrics.ascent(), item.text);
}

}  // namespace quorvane
