/*
 * Filters what the keyboard may put into a line edit and keeps a selection made on focus alive
 * through the click that brought the focus. Key presses that pass keyPressEvent reach QLineEdit,
 * where the length validator judges the resulting text. focusInEvent notes whether the mouse
 * brought the focus before it emits gotFocus; the mouse press that follows uses that note once.
 */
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
    // The limit is read from the field at each check, so a later SetTypingMaxLength takes effect
    // at once. With a limit of 2, "12" is accepted and "123" is Invalid.
    return input.size() <= field_->TypingMaxLength() ? Acceptable : Invalid;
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

}  // namespace

bool IsEntryCharacter(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'\b';
}

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setValidator(new TypingLengthValidator(this));
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void EntryField::SetTypingMaxLength(int length) {
  typingMaxLength_ = length;
}

void EntryField::SelectWholeText() {
  setSelection(0, static_cast<int>(text().size()));
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) ||
      event->matches(QKeySequence::Cut)) {
    event->accept();
    return;
  }
  // These keys must pass before the character check: Delete can carry a control character as its
  // text, which IsEntryCharacter refuses.
  if (event->key() == Qt::Key_Backspace || IsEditingKey(event->key())) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString text = event->text();
  if (text.isEmpty()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  for (QChar c : text) {
    if (!IsEntryCharacter(c)) {
      // Accepting a refused key ends it here; ignored, it would travel on to the parent widget.
      event->accept();
      return;
    }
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
  if (keepSelection) SelectWholeText();
  // Cleared so that the next click in the focused field places the cursor as usual.
  focusFromClick_ = false;
}

}  // namespace quorvane::forms
