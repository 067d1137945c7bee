/*
 * Lets a widget of another kind, such as a label, be pressed like a button from the keyboard and
 * by assistive tools. ActAsButton and ActAsToggle attach a ButtonBehaviour as a child of the
 * control, and that child is what marks it as a button. Space or Enter, PressButton and the
 * accessible press and toggle actions all end in Press, which runs the owner's callback. A toggle
 * differs only in having a second callback that tells whether it is checked. Mouse clicks are not
 * handled here.
 */
#include "KeyboardButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace quorvane::forms {

namespace {

// Lives as a child of its control: the control's key and focus events pass
// through it, and assistive tools find the press here.
class ButtonBehaviour : public QObject {
  Q_OBJECT

 public:
  ButtonBehaviour(QWidget* control, std::function<void()> press, std::function<bool()> checked = {})
      : QObject(control),
        control_(control),
        press_(std::move(press)),
        checked_(std::move(checked)) {
    setObjectName(QStringLiteral("buttonBehaviour"));
    control->installEventFilter(this);
  }

  void Press() {
    // All routes meet here, so this one test also covers a control disabled between an assistive
    // tool's request and the queued press.
    if (press_ && control_->isEnabled()) press_();
  }

  void ReportChecked(std::function<bool()> checked) { checked_ = std::move(checked); }
  bool IsToggle() const { return static_cast<bool>(checked_); }
  bool IsChecked() const { return checked_ && checked_(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != control_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsPressKey(*key)) break;
        // A held key presses once; its repeats are still swallowed so that they do not reach the
        // control or its window.
        if (!key->isAutoRepeat()) Press();
        return true;
      }
      case QEvent::FocusIn:
        ShowFocus(true);
        break;
      case QEvent::FocusOut:
        ShowFocus(false);
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool IsPressKey(const QKeyEvent& key) {
    // The Enter of the number pad carries KeypadModifier, so that one is masked out. Ctrl+Space or
    // Shift+Enter do not press.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  }

  // A label gets a thin frame while it has the focus and its own look back
  // afterwards; other controls paint their focus themselves.
  void ShowFocus(bool focused) {
    auto* frame = qobject_cast<QFrame*>(control_);
    if (!frame) {
      control_->update();
      return;
    }
    if (focused) {
      // Saved only when nothing is saved yet, or a second focus-in would store the focus frame
      // itself. A style set elsewhere while the control has the focus is lost when the saved one
      // returns.
      if (savedFrameStyle_ < 0) savedFrameStyle_ = frame->frameStyle();
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    } else if (savedFrameStyle_ >= 0) {
      frame->setFrameStyle(savedFrameStyle_);
      savedFrameStyle_ = -1;
    }
  }

  QWidget* control_;
  std::function<void()> press_;
  std::function<bool()> checked_;  // empty: a plain button
  int savedFrameStyle_ = -1;
};

// Direct children only, or a box would pass for a button because a control inside it is one. Null
// gives null, so callers need no check of their own.
ButtonBehaviour* BehaviourOf(const QWidget* control) {
  return control ? control->findChild<ButtonBehaviour*>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

class AccessibleButton : public QAccessibleWidget {
 public:
  explicit AccessibleButton(QWidget* control) : QAccessibleWidget(control, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
      // A label without an accessible name is read by the text it shows at the moment; the tooltip
      // is the last resort.
      if (const auto* label = qobject_cast<const QLabel*>(widget())) text = label->text();
      if (text.isEmpty()) text = widget()->toolTip();
    }
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const ButtonBehaviour* behaviour = BehaviourOf(widget());
        behaviour && behaviour->IsToggle()) {
      state.checkable = true;
      state.checked = behaviour->IsChecked();
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) {
      const ButtonBehaviour* behaviour = BehaviourOf(widget());
      if (behaviour && behaviour->IsToggle()) names.prepend(toggleAction());
      names.prepend(pressAction());
    }
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      // After the caller has its reply; the control may be gone by then.
      QPointer<QWidget> control(widget());
      QMetaObject::invokeMethod(
          control, [control] { PressButton(control); }, Qt::QueuedConnection);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    // Toggling is pressing, so both actions name the same keys. They have to agree with
    // IsPressKey.
    if (action == pressAction() || action == toggleAction())
      return {QStringLiteral("Space"), QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

// Asked before Qt's own factories, for the most derived class first.
QAccessibleInterface* ButtonFactory(const QString&, QObject* object) {
  auto* control = qobject_cast<QWidget*>(object);
  if (control && BehaviourOf(control)) return new AccessibleButton(control);
  return nullptr;
}

}  // namespace

void ActAsButton(QWidget* control, std::function<void()> press) {
  ActAsToggle(control, std::move(press), {});
}

void ActAsToggle(QWidget* control, std::function<void()> press, std::function<bool()> checked) {
  // A second call on the same control changes nothing and its callbacks are dropped; ReportChecked
  // is the way to replace the checked one.
  if (!control || BehaviourOf(control)) return;
  // installFactory returns nothing, so the comma gives the static a value. Being static, it
  // installs the factory once, at the first call that gets here.
  static const bool installed = (QAccessible::installFactory(&ButtonFactory), true);
  (void)installed;
  // This must come before the query below, as ButtonFactory recognises the control by this child.
  // The control owns it.
  new ButtonBehaviour(control, std::move(press), std::move(checked));
  control->setFocusPolicy(Qt::TabFocus);
  // Qt may already have made and kept the control's interface of its kind
  // (a label's, say); dropped, the next query comes to ButtonFactory.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  if (iface && !dynamic_cast<AccessibleButton*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void ReportChecked(QWidget* control, std::function<bool()> checked) {
  if (ButtonBehaviour* behaviour = BehaviourOf(control))
    behaviour->ReportChecked(std::move(checked));
}

void AnnounceChecked(QWidget* control) {
  if (!control || !QAccessible::isActive()) return;
  QAccessible::State changed;
  // The flag says which state changed, not its new value, so it is set on unchecking too. The
  // value itself is read through state(), so call this after the change.
  changed.checked = true;
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

bool ActsAsButton(const QWidget* control) {
  return BehaviourOf(control) != nullptr;
}

// True says only that the control is a button: a disabled one returns true as well, though its
// callback did not run.
bool PressButton(QWidget* control) {
  ButtonBehaviour* behaviour = BehaviourOf(control);
  if (!behaviour) return false;
  behaviour->Press();
  return true;
}

}  // namespace quorvane::forms

#include "KeyboardButton.moc"
