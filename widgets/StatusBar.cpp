/*
 * Draws and manages a status bar docked along the bottom edge of a window and divided into parts
 * with text, a frame or an embedded control. The outer class forwards to a nested widget that
 * exists only after Create; without it, setters do nothing and getters return empty values. Part
 * edges and part texts are stored separately, and painting, partial repaints and control placement
 * share one rectangle calculation. Call Create first, then SetParts, then SetText and CopyObj,
 * since these ignore parts beyond the current count.
 */
#include "StatusBar.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <array>
#include <vector>

#include "ChildWindow.h"

namespace quorvane {

class StatusBar::Bar : public QWidget {
 public:
  explicit Bar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // The bar is a window of its own, docked in its window, not drawn on it.
    forms::MarkChildWindow(this);
    parent->installEventFilter(this);
  }

  void Dock(const QWidget* window) {
    setGeometry(0, window->height() - kHeight, window->width(), kHeight);
    update();
  }

  // A new bar has one part across its whole width.
  std::vector<int> edges{-1};

  struct PartText {
    QString text;
    int style = kSunken;
  };
  // Has a slot for every possible part, so a text outlives a SetParts that drops its part and
  // shows again when the part returns.
  std::array<PartText, kMaxParts> texts;

  // With edges {100, -1} on a bar 300 wide, part 0 spans x 0 to 99 and part 1 spans 100 to 299. An
  // edge left of the previous one gives a part of zero width.
  QRect PartRect(int part) const {
    if (part < 0 || part >= static_cast<int>(edges.size())) return {};
    const int left = part == 0 ? 0 : Right(part - 1);
    const int right = std::max(left, Right(part));
    return QRect(QPoint(left, kPartTop), QPoint(right - 1, height() - 1));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The parent already has its new size when this event arrives; returning false lets it handle
    // the resize too.
    if (watched == parent() && event->type() == QEvent::Resize) Dock(parentWidget());
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int part = 0; part < static_cast<int>(edges.size()); ++part) {
      const QRect rect = PartRect(part);
      if (rect.width() < 4 || rect.height() < 4) continue;
      // The frame encloses exactly the area a control placed by CopyObj covers.
      const QRect frame(rect.left(), rect.top(), rect.width() - 2, rect.height() - 3);
      const PartText& entry = texts[static_cast<std::size_t>(part)];
      // No border wins when both style bits are set.
      if (entry.style & kNoBorder) {
        // no frame
      } else {
        qDrawShadePanel(&painter, frame, palette(), !(entry.style & kRaised), 1);
      }
      if (!entry.text.isEmpty()) {
        const QRect inner = frame.adjusted(3, 1, -2, -1);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(entry.text, Qt::ElideRight, inner.width()));
      }
    }
  }

 private:
  int Right(int part) const {
    const int edge = edges[static_cast<std::size_t>(part)];
    return edge < 0 ? width() : edge;
  }
};

StatusBar::~StatusBar() {
  // Controls handed over by CopyObj are children of the bar and are deleted with it.
  delete bar_.data();
}

StatusBar::Bar* StatusBar::bar() const {
  return static_cast<Bar*>(bar_.data());
}

QString StatusBar::GetText(int part) const {
  Bar* b = bar();
  if (b == nullptr || part < 0 || part >= static_cast<int>(b->edges.size())) return {};
  return b->texts[static_cast<std::size_t>(part)].text;
}

void StatusBar::Hide() {
  if (bar_) bar_->hide();
}

void StatusBar::Show() {
  if (bar_) bar_->show();
}

bool StatusBar::Create(QWidget* parent) {
  if (bar_ || parent == nullptr) return false;
  auto* b = new Bar(parent);
  bar_ = b;
  b->Dock(parent);
  b->raise();
  b->show();
  return true;
}

void StatusBar::Resize(QWidget* parent) {
  if (!bar_ || parent == nullptr) return;
  bar_->setGeometry(0, parent->height() - bar_->height(), parent->width(), kHeight);
  bar_->update();
}

QWidget* StatusBar::hwnd() const {
  return bar_.data();
}

void StatusBar::SetText(int part, const QString& text, int style) {
  Bar* b = bar();
  if (b == nullptr || part < 0 || part >= static_cast<int>(b->edges.size())) return;
  b->texts[static_cast<std::size_t>(part)] = {text, style & (kNoBorder | kRaised)};
  b->update(b->PartRect(part));
}

void StatusBar::SetParts(int count, const int* rightEdges) {
  Bar* b = bar();
  // The upper limit keeps each part index within the texts array; a rejected call leaves the old
  // parts in place.
  if (b == nullptr || rightEdges == nullptr || count < 1 || count > kMaxParts) return;
  b->edges.assign(rightEdges, rightEdges + count);
  b->update();
}

void StatusBar::SetParts(std::span<const int> rightEdges) {
  // Checked before the cast, so a huge size cannot wrap to a valid int; an empty span is rejected
  // by the other overload.
  if (rightEdges.size() > static_cast<std::size_t>(kMaxParts)) return;
  SetParts(static_cast<int>(rightEdges.size()), rightEdges.data());
}

void StatusBar::CopyObj(int part, QWidget* control) {
  Bar* b = bar();
  if (b == nullptr || control == nullptr) return;
  const QRect rect = b->PartRect(part);
  if (rect.isNull()) return;
  control->setParent(b);
  // A part 100 wide gets a 98 wide frame and a 96 wide control inside its border. The position is
  // computed once, so call again after the parts or the bar's width change.
  control->setGeometry(rect.left() + 1, rect.top() + 1, rect.width() - 4, rect.height() - 5);
  // Changing the parent hides a widget, so it must be shown again.
  control->show();
}

QRect StatusBar::PartRect(int part) const {
  Bar* b = bar();
  return b == nullptr ? QRect() : b->PartRect(part);
}

int StatusBar::PartCount() const {
  Bar* b = bar();
  return b == nullptr ? 0 : static_cast<int>(b->edges.size());
}

}  // namespace quorvane
