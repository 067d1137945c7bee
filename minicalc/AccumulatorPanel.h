// What the two panels of the calculator share. One panel shows at a time, the
// one of the selected mode. Each keeps a running start value ("inizio /
// progressivo") in three boxes and an amount to add or subtract; Reset and
// "=" leave the focus on the amount, and the start value can be copied:
//
//   panel.StartValueText();  // "01:00:00" or "05/01/2009", as "=" reads the boxes
#pragma once

#include <QChar>
#include <QObject>
#include <array>
#include <vector>

class QLabel;
class QWidget;

namespace quorvane::forms {
class EntryField;
}

namespace quorvane::minicalc {

class StartValueCopy;

class AccumulatorPanel : public QObject {
  Q_OBJECT

 public:
  // Where a panel keeps its start value.
  struct Start {
    QLabel* caption = nullptr;                  // "inizio / progressivo"
    std::array<forms::EntryField*, 3> boxes{};  // in reading order
    std::array<const char*, 3> patterns{};      // of each box's value
    QChar separator;                            // between the values
    std::vector<QWidget*> menuArea;             // the frame and the captions
  };

  void SetShown(bool shown);

  // Puts back the values a new start begins from, with the focus on the amount.
  virtual void Reset() = 0;
  // The focus to the amount, its text selected.
  virtual void FocusAmount() = 0;

  QString StartCaption() const;
  // The start value as the steps read it: Reset's "000" is 00, a year 0000.
  // Empty while a start box is empty or holds no number.
  QString StartValueText() const;

  // Offers the copy of the start value in the context menus of the start
  // boxes, of their frame and of their captions.
  void OfferStartCopy(StartValueCopy& copy);

 protected:
  AccumulatorPanel(QWidget* panel, Start start);

  // The calculator window, owner of the panel's messages.
  QWidget* Window() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* panel_;
  Start start_;
  StartValueCopy* copy_ = nullptr;
};

}  // namespace quorvane::minicalc
