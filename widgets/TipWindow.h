// The window of a CTooltip: a frameless tip drawn as a balloon with a pointer
// tail, or as a plain box, that watches its tool window and shows itself when
// the pointer rests on it.
#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace quorvane {

class TipWindow : public QWidget {
 public:
  struct Settings {
    bool balloon = false;
    bool centered = false;
    int visibleMs = 10000;
    int delayMs = 250;
  };

  TipWindow(QWidget* tool, const Settings& settings);
  ~TipWindow() override;

  void SetTitle(int icon, const QString& title);
  void SetText(const QString& text);

  QWidget* Tool() const { return tool_.data(); }
  QString Title() const { return title_; }
  int TitleIcon() const { return icon_; }
  bool HasTitle() const { return titleSent_; }
  QString Text() const { return text_; }
  QStringList Lines() const { return lines_; }

  // Shows the tip for the pointer at the given global position, as the watch
  // does once the pointer has rested there; hides it again after the visible time.
  void Pop(QPoint pointer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class Watch {
    Idle,     // the pointer is away from the tool
    Waiting,  // on the tool, waiting for it to rest for the delay
    Showing,  // the tip is up
    Done,     // shown or clicked away: not again until the pointer leaves
  };

  bool OnTool(const QObject* receiver, QPoint global) const;
  bool CoversPointer() const;
  void PointerOnTool(QPoint global);
  void PointerAway();
  void Layout(QPoint pointer);
  QSize ContentSize() const;
  void NameForAssistiveTools();
  bool HasTitleLine() const { return titleSent_ && (!title_.isEmpty() || icon_ != 0); }

  QPointer<QWidget> tool_;
  Settings settings_;
  int icon_ = 0;
  QString title_;
  bool titleSent_ = false;
  QString text_;
  QStringList lines_;

  Watch watch_ = Watch::Idle;
  QPoint pointer_;
  QTimer delay_;
  QTimer visible_;

  QPainterPath outline_;
  QRect content_;
  bool tailAtBottom_ = false;
};

}  // namespace quorvane
