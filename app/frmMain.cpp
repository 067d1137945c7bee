// Loading and closing the main window.
#include "frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "CTooltip.h"
#include "EntryField.h"
#include "HandCursor.h"
#include "Picture.h"
#include "ProgramIcon.h"
#include "StatusBar.h"
#include "calendar/PerpetualCalendar.h"
#include "explanations/ResultExplanations.h"
#include "frmMiniCalc.h"
#include "help/ShowHelp.h"
#include "statusbar/StatusClock.h"

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The program sets its icon on the application once; a window made
  // without it (as in the tests) still shows the icon.
  if (QGuiApplication::windowIcon().isNull()) QApplication::setWindowIcon(quorvane::ProgramIcon());
  BuildLayout();
  Form_Load();
  SetTabOrder();
  ConnectHandlers();
  // Key preview for the Enter-as-Tab rule.
  qApp->installEventFilter(this);
}

frmMain::~frmMain() {
  qApp->removeEventFilter(this);
  // Deleting the controls moves the focus from one field to the next; the
  // handlers must not run then, when the window's members are gone.
  for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
  // The parts hold pointers into the window's controls: they go first.
  explanations_.reset();
  calendar_.reset();
  status_.reset();
  tooltip_.reset();
}

QString frmMain::CaptionText() {
  return QStringLiteral("Quorvane %1.%2").arg(PROJECT_VERSION_MAJOR).arg(PROJECT_VERSION_MINOR);
}

QWidget* frmMain::Control(const char* name) const {
  return controls_.Find(name);
}

QLabel* frmMain::lblLabel(int i) const {
  if (i < 0 || i >= static_cast<int>(lblLabel_.size())) return nullptr;
  return lblLabel_[static_cast<std::size_t>(i)];
}

frmMiniCalc* frmMain::MiniCalc() const {
  return miniCalc_.data();
}

void frmMain::Form_Load() {
  // 1. The inner size shows everything down to the mode bar and the status
  // bar below it; the calendar and the toolbar pictures wait further down.
  setFixedSize(kClientWidth, kModeBarBottom + quorvane::StatusBar::kHeight);

  // 2. The status bar with its panels and the toolbar pictures.
  status_ = std::make_unique<quorvane::StatusClock>(this);
  status_->InitStatusBar({picToolBarra_[0], picToolBarra_[1], picToolBarra_[2], picToolBarra_[3]});

  // 3.-4. Hand cursors on the buttons, the pushpin and the toolbar.
  quorvane::SetHandCursor(this);
  imgOnTop_->setCursor(quorvane::HandCursor());
  SetPushpinPicture(false);
  for (Picture* picture : picToolBarra_) picture->setCursor(quorvane::HandCursor());

  // 5. The balloon that explains the totals.
  tooltip_ = std::make_unique<quorvane::CTooltip>();
  tooltip_->SetStyle(1);
  tooltip_->SetIcon(1);
  tooltip_->SetDelayTime(20);
  explanations_ = std::make_unique<quorvane::ResultExplanations>(this, tooltip_.get(), chkDayInt_,
                                                                 chkWorkSat_, windowState_);
  explanations_->Watch({lblTotali_[0], lblTotali_[1], lblTotali_[2], lblTotali_[3], lblTotali_[4],
                        lblTotali_[5], lblTotali_[6], lblTotali_[7], lblTotali_[8]},
                       imgBorder_);

  // 6. The calendar, hidden, on the current month.
  calendar_ = std::make_unique<quorvane::PerpetualCalendar>(this);
  calendar_->Attach({txtData_[0], txtData_[1], txtData_[2], txtData_[3], txtData_[4], txtData_[5]},
                    picOption_, [this] { ClearResults(); });
  calendar_->PrepareCalendar(-1);

  // 7. The gradient fills the mode bar but for its last row and column.
  imgGradiente_->setGeometry(0, -1, picOption_->width() - 1, picOption_->height() - 1);

  // 8. The time-only mode.
  SelectMode(CalcMode::TimeOnly);

  // 9. The frame around the time area.
  imgBorder_->setGeometry(imgBorder_->x(), 115, imgBorder_->width(), 107);

  // 10. The version in the caption.
  setWindowTitle(CaptionText());
}

void frmMain::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // Each step on its own; nothing is reported.
  try {
    quorvane::RemoveHelpPage();
  } catch (...) {
  }
  try {
    status_.reset();
  } catch (...) {
  }
  try {
    explanations_.reset();
    tooltip_.reset();
  } catch (...) {
  }
  try {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != this && window->isVisible()) window->close();
    }
  } catch (...) {
  }
  emit Unloaded();
}

void frmMain::ConnectHandlers() {
  for (int i = 0; i < 6; ++i) {
    EntryField* date = txtData_[static_cast<std::size_t>(i)];
    connect(date, &QLineEdit::textChanged, this, [this, i] { txtData_Change(i); });
    connect(date, &EntryField::gotFocus, this, [this, i] { txtData_GotFocus(i); });
    connect(date, &EntryField::lostFocus, this, [this, i] { txtData_LostFocus(i); });
    EntryField* time = txtTime_[static_cast<std::size_t>(i)];
    connect(time, &QLineEdit::textChanged, this, [this, i] { txtTime_Change(i); });
    connect(time, &EntryField::gotFocus, this, [this, i] { txtTime_GotFocus(i); });
    connect(time, &EntryField::lostFocus, this, [this, i] { txtTime_LostFocus(i); });
  }
  for (int i = 0; i < 3; ++i) {
    connect(optDataTime_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
            [this, i](bool checked) {
              if (checked) optDataTime_Click(i);
            });
  }
  connect(chkDayInt_, &QCheckBox::toggled, this, [this] { chkDayInt_Click(); });
  connect(chkWorkSat_, &QCheckBox::toggled, this, [this] { chkWorkSat_Click(); });
  connect(cmdCalcola_, &QPushButton::clicked, this, [this] { cmdCalcola_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(cmdNowData_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { cmdNowData_Click(i); });
    connect(cmdNowTime_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { cmdNowTime_Click(i); });
  }
  for (int i = 0; i < 4; ++i) {
    connect(picToolBarra_[static_cast<std::size_t>(i)], &Picture::clicked, this,
            [this, i] { picToolBarra_Click(i); });
  }
  connect(imgOnTop_, &Picture::clicked, this, [this] { imgOnTop_Click(); });
  ConnectSummary();
}

void frmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!centred_ && !event->spontaneous()) {
    centred_ = true;
    CentreOnScreen();
  }
}

void frmMain::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The fields refuse the clipboard keys, so in this window Ctrl+C always
    // means the summary.
    const auto* control = qobject_cast<QWidget*>(watched);
    if (key->matches(QKeySequence::Copy) && control && control->window() == this) {
      CopySummary();
      return true;
    }
    if (Form_KeyPress(watched, key->key())) return true;
  }
  return QWidget::eventFilter(watched, event);
}
