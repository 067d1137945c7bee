#include "StatusClock.h"

#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>

#include "HandCursor.h"
#include "Platform.h"
#include "StatusBar.h"
#include "StatusPanel.h"
#include "UserLocale.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

// Part right edges in pixels, left to right; -1 reaches the end of the bar.
constexpr int kPartEdges[] = {142, 200, 235, 270, 305, 340, 375, 400, 425, 450, -1};

// The status panels in the order of the parts 0..6.
constexpr int kPanelOfPart[] = {5, 6, 0, 1, 2, 3, 4};
// The toolbar pictures in the order of the parts 7..10.
constexpr int kToolbarOfPart[] = {3, 0, 2, 1};

constexpr int kDatePanel = 5;
constexpr int kClockPanel = 6;

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), text.size());
}

}  // namespace

StatusClock::StatusClock(QWidget* form) : QObject(form), form_(form), timer_(new QTimer(this)) {
  panels_[0] = NewPanel(0);
  timer_->setInterval(kTimerInterval);
  connect(timer_, &QTimer::timeout, this, [this] { clockTicked(); });
}

StatusClock::~StatusClock() = default;

StatusPanel* StatusClock::NewPanel(int index) {
  auto* panel = new StatusPanel(form_);
  panel->setObjectName(QStringLiteral("picBarra(%1)").arg(index));
  // The arrow with a question mark tells that the panel has a tooltip; the
  // date and the clock lose it on the first redraw.
  panel->setCursor(Qt::WhatsThisCursor);
  panel->hide();
  return panel;
}

void StatusClock::InitStatusBar(std::array<QWidget*, 4> toolbarPictures) {
  toolbar_ = toolbarPictures;
  for (int i = 1; i < kPanels; ++i) {
    panels_[i] = NewPanel(i);
    panels_[i]->show();
  }
  // The other panels take their tooltips as descriptions when first drawn.
  panels_[kDatePanel]->setAccessibleDescription(QStringLiteral("data di oggi"));
  panels_[kClockPanel]->setAccessibleDescription(QStringLiteral("ora corrente"));

  if (!bar_) bar_ = std::make_unique<StatusBar>();
  bar_->Create(form_);
  bar_->SetParts(kPartEdges);
  int part = 0;
  for (int panel : kPanelOfPart) bar_->CopyObj(part++, panels_[panel]);
  for (int picture : kToolbarOfPart) bar_->CopyObj(part++, toolbar_[picture]);

  timer_->start();
}

void StatusClock::clockTicked() {
  const int day = DayOf(Today());
  if (day != rememberedDay_) {
    rememberedDay_ = day;
    UpdateStatusBar();
  }
  StatusPanel* clock = panels_[kClockPanel];
  if (!clock) return;
  clock->Clear();
  DrawCentred(clock, Utf8(FormatValue(Now(), "hh.mm.ss")), 0);
}

void StatusClock::UpdateStatusBar() {
  const SerialDate today = Today();
  const int year = YearOf(today);
  // Whole days at midnight, like today: the day counts ignore the time of day.
  const SerialDate firstDay = MakeDate(year, 1, 1).value_or(today);
  const SerialDate lastDay = MakeDate(year, 12, 31).value_or(today);

  for (int i : {kDatePanel, kClockPanel})
    if (panels_[i]) panels_[i]->setCursor(Qt::ArrowCursor);

  const auto number = [](std::int64_t value) { return QString::number(std::llabs(value)); };
  const struct {
    int panel;
    QString text;
    const char* tip;
  } figures[] = {
      {kDatePanel, Utf8(FormatValue(Now(), " dddd  dd mmm yyyy", forms::UserFormatLocale())),
       nullptr},
      {0, QString::number(PartOf(IntervalUnit::Quarter, today)) + QStringLiteral("°"),
       "Trimestre corrente"},
      {1, number(DiffInterval(IntervalUnit::Week, firstDay, today, Weekday::Tuesday)),
       "Settimane trascorse da inizio anno"},
      {2, number(DiffInterval(IntervalUnit::Week, today, lastDay, Weekday::Sunday)),
       "Settimane mancanti a fine anno"},
      {3, QString::number(std::llabs(DiffInterval(IntervalUnit::Day, firstDay, today)) + 1),
       "Giorni trascorsi da inizio anno"},
      {4, number(DiffInterval(IntervalUnit::Day, today, lastDay)), "Giorni mancanti a fine anno"},
  };
  for (const auto& figure : figures) {
    StatusPanel* panel = panels_[figure.panel];
    if (!panel) continue;
    panel->Clear();
    DrawCentred(panel, figure.text, 1);
    if (figure.tip) panel->SetTip(QString::fromUtf8(figure.tip));
  }

  const QCursor hand = HandCursor();
  for (QWidget* picture : toolbar_)
    if (picture) picture->setCursor(hand);
}

void StatusClock::DrawCentred(StatusPanel* panel, const QString& text, int y) {
  const double x = (panel->width() - panel->TextWidth(text)) / 2.0;
  // Halves go to the even neighbour, as for any whole number the window rounds.
  panel->Print(ToInteger(x).value_or(0), y, text);
}

QWidget* StatusClock::Panel(int i) const {
  return i >= 0 && i < kPanels ? panels_[i] : nullptr;
}

QString StatusClock::PanelText(int i) const {
  const StatusPanel* panel = i >= 0 && i < kPanels ? panels_[i] : nullptr;
  return panel ? panel->Text() : QString();
}

}  // namespace quorvane
