// A borderless one-line text box for the segmented date and time fields.
//
// Only digits and backspace get in from the keyboard (clipboard keys too are
// refused); text pasted from the context menu does get in, and the owner's
// change handling decides what stays. The maximum length limits what the user
// types or pastes, never what the program writes: setText("000") on a
// two-character field keeps all three zeros.
//
// A key the field refuses is no key of its own: the window's shortcuts take
// it (Ctrl+C, "+" in the calculator), and Enter and Esc go on to the window
// as a line edit lets them go (a dialog's default button, returnPressed()).
#pragma once

#include <QLineEdit>

namespace quorvane::forms {

class EntryField : public QLineEdit {
  Q_OBJECT

 public:
  explicit EntryField(QWidget* parent = nullptr);

  // Longest text the user can produce by typing or pasting.
  void setTypingMaxLength(int length);
  int typingMaxLength() const { return typingMaxLength_; }

  // Selects the whole text, from position 0 over its length.
  void selectWholeText();

 signals:
  void gotFocus();
  void lostFocus();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int typingMaxLength_ = 32767;
  bool focusFromClick_ = false;
};

// True for the characters the entry fields take from the keyboard.
bool IsEntryCharacter(QChar c);

}  // namespace quorvane::forms
