// A balloon tooltip over a whole window (its anchor): a title with an icon
// and a text of one or more lines, shown at the pointer once it has rested
// on the anchor for the delay, hidden after the visible time or as soon as
// the pointer leaves the anchor. The anchor is its own surface and the
// labels and pictures drawn on it; a control that is a window of its own
// (the status bar and what it holds, a box of controls: see ChildWindow.h)
// is not, and the pointer over it has left the anchor.
//
//   BalloonTip tip({.shape = BalloonShape::Balloon, .icon = BalloonIcon::Information,
//                   .delay = std::chrono::milliseconds(20)});
//   tip.setKeptOnTop(state.onTop);
//   tip.show("Totale ore", "prima riga\r\nseconda riga", window);  // replaces any earlier one
//   ...
//   tip.hide();                                                     // harmless without one
//
// Each show() makes a new balloon window for the anchor, which waits for the
// pointer; hide() deletes it. A balloon without a title shows no title line.
#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace quorvane {

enum class BalloonIcon { None, Information, Warning, Error };

enum class BalloonShape {
  PlainBox,  // a rectangle below the pointer
  Balloon,   // rounded, with a tail pointing at the pointer
};

struct BalloonSettings {
  BalloonShape shape = BalloonShape::PlainBox;
  BalloonIcon icon = BalloonIcon::None;
  // Below the middle of the anchor instead of at the pointer.
  bool centred = false;
  // How long the pointer rests before the balloon shows, and how long it
  // stays; a negative time takes the platform's own, as the native tips do.
  std::chrono::milliseconds delay{250};
  std::chrono::milliseconds visible{10000};
};

class BalloonTip {
 public:
  explicit BalloonTip(const BalloonSettings& settings = {});
  ~BalloonTip();
  BalloonTip(const BalloonTip&) = delete;
  BalloonTip& operator=(const BalloonTip&) = delete;

  const BalloonSettings& settings() const { return settings_; }

  // A balloon with this title and text over `anchor`, in place of any
  // earlier one. It shows once the pointer rests on the anchor; if the
  // pointer is there already, the wait starts at once.
  void show(const QString& title, const QString& text, QWidget* anchor);
  // The balloon goes; harmless without one.
  void hide();

  // Whether the balloons stay above all other windows (the main window
  // follows its pushpin); from the next show() on.
  void setKeptOnTop(bool onTop) { keptOnTop_ = onTop; }

  class Window;
  // The balloon's own window while there is one; nullptr before the first
  // show() and after hide().
  Window* window() const { return window_.data(); }
  // The anchor given to the last show(), while it lives.
  QWidget* anchor() const { return anchor_.data(); }

 private:
  BalloonSettings settings_;
  bool keptOnTop_ = false;
  QPointer<Window> window_;
  QPointer<QWidget> anchor_;
};

// The frameless window of one balloon, drawn as a balloon with a tail or as
// a plain box, that watches its anchor and shows itself when the pointer
// rests on it. Read out as a tooltip: its title as the name, its text as
// the description.
class BalloonTip::Window : public QWidget {
 public:
  Window(QWidget* anchor, const BalloonSettings& settings, const QString& title,
         const QString& text);
  ~Window() override;

  QString title() const { return title_; }
  BalloonIcon icon() const { return settings_.icon; }
  QString text() const { return text_; }
  QStringList lines() const { return lines_; }

  // Shows the balloon for the pointer at the given global position, as the
  // watch does once the pointer has rested there; hides it again after the
  // visible time.
  void popUp(QPoint pointer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class Watch {
    Idle,     // the pointer is away from the anchor
    Waiting,  // on the anchor, waiting for it to rest for the delay
    Showing,  // the balloon is up
    Done,     // shown or clicked away: not again until the pointer leaves
  };

  bool onAnchor(const QObject* receiver, QPoint global) const;
  bool coversPointer() const;
  void pointerOnAnchor(QPoint global);
  void pointerAway();
  void layOut(QPoint pointer);
  QSize contentSize() const;
  bool hasTitleLine() const { return !title_.isEmpty() || settings_.icon != BalloonIcon::None; }

  QPointer<QWidget> anchor_;
  BalloonSettings settings_;
  QString title_;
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
