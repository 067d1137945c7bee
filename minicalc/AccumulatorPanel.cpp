/*
 * Joins three entry boxes into one start value text and sends context menu requests on them to a
 * shared copy menu. A derived panel supplies the boxes, patterns and separator; StartValueText
 * reads the boxes afresh on each call. The box menu works only once OfferStartCopy has run.
 */
#include "AccumulatorPanel.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "EntryField.h"
#include "StartValueCopy.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane::minicalc {

namespace {

// The box's value with the given pattern; nothing for an empty or unreadable box.
std::optional<QString> BoxValue(const forms::EntryField* box, const char* pattern) {
  const std::optional<std::int16_t> value = ToInteger(box->text().toStdString());
  if (box->text().isEmpty() || !value) return std::nullopt;
  // A box holding 5 with the pattern "00" gives "05".
  return QString::fromStdString(FormatValue(static_cast<double>(*value), pattern));
}

}  // namespace

AccumulatorPanel::AccumulatorPanel(QWidget* panel, Start start)
    : panel_(panel), start_(std::move(start)) {}

QWidget* AccumulatorPanel::Window() const {
  return panel_->window();
}

void AccumulatorPanel::SetShown(bool shown) {
  panel_->setVisible(shown);
}

QString AccumulatorPanel::StartCaption() const {
  return start_.caption->text();
}

QString AccumulatorPanel::StartValueText() const {
  QStringList parts;
  for (std::size_t i = 0; i < start_.boxes.size(); ++i) {
    const std::optional<QString> part = BoxValue(start_.boxes[i], start_.patterns[i]);
    if (!part) return {};
    parts << *part;
  }
  return parts.join(start_.separator);
}

void AccumulatorPanel::OfferStartCopy(StartValueCopy& copy) {
  // Only the address is kept, so the copy object must outlive its use in eventFilter.
  copy_ = &copy;
  for (QWidget* area : start_.menuArea) copy.OfferOn(area);
  for (forms::EntryField* box : start_.boxes) box->installEventFilter(this);
}

bool AccumulatorPanel::eventFilter(QObject* watched, QEvent* event) {
  const auto& boxes = start_.boxes;
  // A derived panel may filter these boxes before a copy is offered, while copy_ is still null.
  if (copy_ && event->type() == QEvent::ContextMenu &&
      std::find(boxes.begin(), boxes.end(), watched) != boxes.end()) {
    copy_->ShowBoxMenu(static_cast<forms::EntryField*>(watched),
                       static_cast<QContextMenuEvent*>(event)->globalPos());
    // Stops the event here, or the box's own menu would open too.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvane::minicalc
