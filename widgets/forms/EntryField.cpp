#include "EntryField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

namespace quorvane::forms {

namespace {

// Validators only judge what the user edits; setText bypasses them, which is
// what makes this a typing-only length limit.
class TypingLengthValidator : public QValidator {
 public:
  TypingLengthValidator(EntryField* field) : QValidator(field), field_(field) {}

  State validate(QString& input, int&) const override {
    return input.size() <= field_->typingMaxLength() ? Acceptable : Invalid;
  }

 private:
  EntryField* field_;
};

bool IsEditingKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

// Keys the field has no use for: they go on to the window.
bool PassesOn(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

// Keys the field refuses, swallowed when they reach it.
bool Refuses(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Copy) ||
      key.matches(QKeySequence::Cut))
    return true;
  if (key.key() == Qt::Key_Backspace || IsEditingKey(key.key()) || PassesOn(key)) return false;
  for (QChar c : key.text())
    if (!IsEntryCharacter(c)) return true;
  return false;
}

}  // namespace

bool IsEntryCharacter(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'\b';
}

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setValidator(new TypingLengthValidator(this));
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void EntryField::setTypingMaxLength(int length) {
  typingMaxLength_ = length;
}

void EntryField::selectWholeText() {
  setSelection(0, static_cast<int>(text().size()));
}

bool EntryField::event(QEvent* event) {
  // A shortcut of the window comes before a key the field would refuse; a
  // line edit would claim the clipboard keys and every character for itself.
  if (event->type() == QEvent::ShortcutOverride && Refuses(*static_cast<QKeyEvent*>(event)))
    return false;
  return QLineEdit::event(event);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  if (Refuses(*event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EntryField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  focusFromClick_ = event->reason() == Qt::MouseFocusReason;
  emit gotFocus();
}

void EntryField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  focusFromClick_ = false;
  emit lostFocus();
}

void EntryField::mousePressEvent(QMouseEvent* event) {
  // A click that brings the focus would otherwise drop the selection that the
  // focus handling just made.
  const bool keepSelection = focusFromClick_ && hasSelectedText();
  QLineEdit::mousePressEvent(event);
  if (keepSelection) selectWholeText();
  focusFromClick_ = false;
}

}  // namespace quorvane::forms
