// The start value on the clipboard, the way the main window copies its
// results: one line per item, its name and its text apart by a tab.
//
//   Modalità\tTempo
//   inizio / progressivo\t01:00:00
//
// Ctrl+C anywhere in the window copies it, and so does "Copia riepilogo" in
// the context menu of the start boxes, their frame and their captions. The
// value is written as the steps read it: Reset's "000" is 00, a year 0000.
// While a start box is empty there is no value, and nothing is copied.
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "EntryField.h"
#include "Platform.h"
#include "frmMiniCalc.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace {

constexpr const char* kCopyCaption = "Copia riepilogo";

// The box's value with the given pattern; nothing for an empty or unreadable box.
std::optional<QString> BoxValue(const quorvane::forms::EntryField* box, const char* pattern) {
  const std::optional<std::int16_t> value = quorvane::ToInteger(box->text().toStdString());
  if (box->text().isEmpty() || !value) return std::nullopt;
  return QString::fromStdString(quorvane::FormatValue(static_cast<double>(*value), pattern));
}

}  // namespace

QString frmMiniCalc::StartSummaryText() const {
  const bool time = IsTimeMode();
  const auto& boxes =
      time ? std::array<EntryField*, 3>{txtCalc_[0], txtCalc_[1], txtCalc_[2]} : txtData_;
  const char* patterns[] = {"00", "00", time ? "00" : "0000"};
  QStringList parts;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::optional<QString> part = BoxValue(boxes[i], patterns[i]);
    if (!part) return {};
    parts << *part;
  }
  const QLabel* caption = lblTime_[time ? 2 : 6];
  const QRadioButton* mode = optBase_[time ? 0 : 1];
  return QStringLiteral("Modalità\t") + mode->text() + QLatin1Char('\n') + caption->text() +
         QLatin1Char('\t') + parts.join(time ? QLatin1Char(':') : QLatin1Char('/')) +
         QLatin1Char('\n');
}

bool frmMiniCalc::CopyStartValue() {
  const QString summary = StartSummaryText();
  if (summary.isEmpty()) return false;
  quorvane::CurrentPlatform().SetClipboardText(summary);
  return true;
}

void frmMiniCalc::ConnectSummary() {
  summaryMenu_ = new QMenu(this);
  summaryMenu_->setObjectName(QStringLiteral("mnuRiepilogo"));
  QAction* copy = NewCopyAction(summaryMenu_);
  summaryMenu_->addAction(copy);

  for (const char* name :
       {"picCalc(0)", "lblTime(2)", "lblTime(0)", "picCalc(2)", "lblTime(6)", "lblTime(4)"}) {
    QWidget* area = controls_.Find(name);
    if (!area) continue;
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint& at) {
      summaryMenu_->actions().front()->setEnabled(!StartSummaryText().isEmpty());
      summaryMenu_->popup(area->mapToGlobal(at));
    });
  }
}

QAction* frmMiniCalc::NewCopyAction(QObject* parent) {
  auto* copy = new QAction(QString::fromUtf8(kCopyCaption), parent);
  copy->setObjectName(QStringLiteral("mnuCopiaRiepilogo"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutVisibleInContextMenu(true);
  copy->setEnabled(!StartSummaryText().isEmpty());
  connect(copy, &QAction::triggered, this, [this] { CopyStartValue(); });
  return copy;
}

// The start boxes keep their own menu, with the summary on top of it.
bool frmMiniCalc::StartBoxContextMenu(EntryField* box, const QContextMenuEvent& event) {
  const std::array<EntryField*, 6> startBoxes = {txtCalc_[0], txtCalc_[1], txtCalc_[2],
                                                 txtData_[0], txtData_[1], txtData_[2]};
  if (std::find(startBoxes.begin(), startBoxes.end(), box) == startBoxes.end()) return false;
  QMenu* menu = box->createStandardContextMenu();
  menu->setObjectName(QStringLiteral("mnuRiepilogoCasella"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  menu->insertAction(first, NewCopyAction(menu));
  menu->insertSeparator(first);
  menu->popup(event.globalPos());
  return true;
}
