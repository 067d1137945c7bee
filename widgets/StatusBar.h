// A status bar docked along the bottom of its window, divided into parts that
// show a text or host small controls.
//
//   StatusBar bar;
//   bar.Create(window);                       // true; a second Create is false
//   const int edges[] = {142, 200, -1};       // right edges in pixels, -1 = to the end
//   bar.SetParts(3, edges);
//   bar.CopyObj(1, clockPanel);               // part 1 is 58 x 20 pixels at x 142:
//                                             // the panel lands at (143, 3), 54 x 15
//   bar.SetText(2, "pronto", StatusBar::kRaised);
//
// Part i runs from the right edge of part i - 1 (0 for the first) to its own
// right edge; every part is 20 pixels high, from y 2 to the bar's bottom. The
// bar follows its window's width and bottom edge when the window is resized.
// Destroying the object destroys the bar and the controls placed in it.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <span>

namespace quorvane {

class StatusBar {
 public:
  // Drawing styles of SetText.
  static constexpr int kSunken = 0;
  static constexpr int kNoBorder = 0x100;
  static constexpr int kRaised = 0x200;

  static constexpr int kHeight = 22;  // the bar, in pixels
  static constexpr int kPartTop = 2;  // parts start 2 pixels below the bar's top
  static constexpr int kMaxParts = 255;

  StatusBar() = default;
  ~StatusBar();
  StatusBar(const StatusBar&) = delete;
  StatusBar& operator=(const StatusBar&) = delete;

  // The text of a part; empty for a part without text, an unknown part, or
  // before Create.
  QString GetText(int part) const;

  void Hide();
  void Show();

  // Builds the bar on the parent's bottom edge and shows it. False when a bar
  // already exists (nothing changes then) or there is no parent.
  bool Create(QWidget* parent);

  // Puts the bar back along the bottom of the given window at the bar's
  // standard height. The bar does this by itself when its window is resized.
  void Resize(QWidget* parent);

  // The bar itself; nullptr before Create.
  QWidget* hwnd() const;

  // Text and drawing style (kSunken, kNoBorder or kRaised) of a part.
  void SetText(int part, const QString& text, int style = kSunken);

  // Divides the bar into count parts (1..255) at the given right edges;
  // -1 reaches the right end of the bar. Other counts change nothing.
  void SetParts(int count, const int* rightEdges);
  void SetParts(std::span<const int> rightEdges);

  // Moves the control into the bar, 1 pixel in from the part's top-left
  // corner, 4 pixels narrower and 5 pixels lower than the part, and shows it.
  // Does nothing before Create, for an unknown part or without a control.
  void CopyObj(int part, QWidget* control);

  // The rectangle of a part relative to the bar; empty for an unknown part.
  QRect PartRect(int part) const;
  int PartCount() const;

 private:
  class Bar;
  Bar* bar() const;

  QPointer<QWidget> bar_;
};

}  // namespace quorvane
