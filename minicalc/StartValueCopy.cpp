/*
 * Builds the summary text from the start value that a callback reads at the moment of use, and
 * puts it on the clipboard. One menu is shared by the areas given to OfferOn, while a box menu is
 * built for a single showing; the copy action in either one triggers Copy, which reads the value
 * again.
 */
#include "StartValueCopy.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "Platform.h"

namespace quorvane::minicalc {

namespace {

constexpr const char* kCopyCaption = "Copia riepilogo";

}  // namespace

StartValueCopy::StartValueCopy(QWidget* window, std::function<StartValue()> start)
    : start_(std::move(start)) {
  menu_ = new QMenu(window);
  menu_->setObjectName(QStringLiteral("mnuRiepilogo"));
  menu_->addAction(NewCopyAction(menu_));
}

QString StartValueCopy::SummaryText() const {
  const StartValue start = start_();
  if (start.value.isEmpty()) return {};
  return QStringLiteral("Modalità\t") + start.mode + QLatin1Char('\n') + start.caption +
         QLatin1Char('\t') + start.value + QLatin1Char('\n');
}

bool StartValueCopy::Copy() {
  const QString summary = SummaryText();
  if (summary.isEmpty()) return false;
  CurrentPlatform().SetClipboardText(summary);
  return true;
}

void StartValueCopy::OfferOn(QWidget* area) {
  area->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint& at) {
    // The shared action lives as long as its menu, so its enabled state is renewed before each
    // showing.
    menu_->actions().front()->setEnabled(!SummaryText().isEmpty());
    menu_->popup(area->mapToGlobal(at));
  });
}

void StartValueCopy::ShowBoxMenu(QLineEdit* box, const QPoint& globalPosition) {
  QMenu* menu = box->createStandardContextMenu();
  menu->setObjectName(QStringLiteral("mnuRiepilogoCasella"));
  // popup returns at once, so the menu frees itself on closing and takes its own copy action with
  // it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  // A null first makes insertAction append, which covers an empty standard menu.
  menu->insertAction(first, NewCopyAction(menu));
  menu->insertSeparator(first);
  menu->popup(globalPosition);
}

QAction* StartValueCopy::NewCopyAction(QObject* parent) {
  auto* copy = new QAction(QString::fromUtf8(kCopyCaption), parent);
  copy->setObjectName(QStringLiteral("mnuCopiaRiepilogo"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutVisibleInContextMenu(true);
  copy->setEnabled(!SummaryText().isEmpty());
  connect(copy, &QAction::triggered, this, [this] { Copy(); });
  return copy;
}

}  // namespace quorvane::minicalc
