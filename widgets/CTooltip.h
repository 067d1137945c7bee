// A balloon tooltip over a whole window (the tool): a title with an icon and a
// text of one or more lines, shown at the pointer once it has rested on the
// window for DelayTime milliseconds, hidden after VisibleTime milliseconds or
// as soon as the pointer leaves the window. The window is its own surface and
// the labels and pictures drawn on it; a control that is a window of its own
// (the status bar and what it holds, a box of controls: see ChildWindow.h) is
// not, and the pointer over it has left the tool.
//
//   CTooltip tip;                       // VisibleTime 10000, DelayTime 250
//   tip.SetStyle(1);                    // balloon; any other value: plain box
//   tip.SetIcon(1);                     // 0 none, 1 information, 2 warning, 3 error
//   tip.SetTitle("Totale ore");
//   tip.SetTipText("prima riga\r\nseconda riga");
//   tip.Create(window, state.onTop);    // replaces any earlier balloon
//   ...
//   tip.Destroy();                      // harmless without a balloon
//
// The settings survive Destroy and Create; Style, Centered, VisibleTime and
// DelayTime take effect at the next Create. Title and icon reach an existing
// balloon at once only when the title is not empty and the icon is not 0 (Create
// itself sends them when either is set); the text always does.
#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace quorvane {

class TipWindow;

class CTooltip {
 public:
  CTooltip() = default;
  ~CTooltip();
  CTooltip(const CTooltip&) = delete;
  CTooltip& operator=(const CTooltip&) = delete;

  int Style() const { return style_; }
  void SetStyle(int vData) { style_ = vData; }

  // Centre the tip below the tool window instead of at the pointer.
  bool Centered() const { return centered_; }
  void SetCentered(bool vData) { centered_ = vData; }

  // Builds the balloon for the given window; with PP true it stays above all
  // other windows (the main window passes its pushpin's state).
  void Create(QWidget* ParentHwnd, bool PP);

  int Icon() const { return icon_; }
  void SetIcon(int vData);

  QString Title() const { return title_; }
  void SetTitle(const QString& vData);

  QString TipText() const { return tipText_; }
  void SetTipText(const QString& vData);

  void Destroy();

  int VisibleTime() const { return visibleTime_; }
  void SetVisibleTime(int lData) { visibleTime_ = lData; }

  int DelayTime() const { return delayTime_; }
  void SetDelayTime(int lData) { delayTime_ = lData; }

  // What the balloon holds, for tests and for windows that check on it.
  bool HasTipWindow() const;
  QWidget* TipWidget() const;   // the balloon's own window; nullptr without one
  QWidget* ToolWindow() const;  // the window given to the last Create
  QString ShownTitle() const;   // the title last sent to the balloon
  int ShownIcon() const;        // the icon sent with it
  bool TitleSent() const;       // whether a title has reached the balloon at all
  QString ShownText() const;

 private:
  QString title_;
  int icon_ = 0;
  bool centered_ = false;
  int style_ = 0;
  QString tipText_;
  int visibleTime_ = 10000;
  int delayTime_ = 250;

  QPointer<TipWindow> tip_;
  QPointer<QWidget> parent_;
};

}  // namespace quorvane
