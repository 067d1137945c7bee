// What the accessibility tests share: the accessibility tree of a window as a
// list of plain records, and a keyboard that presses keys on whichever control
// has the focus, as a user's keyboard does.
//
//   const QList<AccessibleNode> nodes = AccessibleTree(window);
//   // one record per interface below the window, depth first:
//   // {object "imgOnTop", role Button, name "Consente di mantenere ...", ...}
//   PressKey(Qt::Key_Tab);
//   QCOMPARE(FocusName(), QString("cmdCalcola"));
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace quorvane::test {

struct AccessibleNode {
  QString object;  // the objectName of the control, or its class when it has none
  QAccessible::Role role = QAccessible::NoRole;
  QAccessible::State state;
  QString name;
  QString description;
  QStringList actions;

  // What a user can reach or press: a tab stop, or anything with an action
  // that does more than take the focus, or a control whose kind is pressed.
  bool Operable() const {
    if (state.disabled) return false;
    if (state.focusable) return true;
    for (const QString& action : actions)
      if (action != QAccessibleActionInterface::setFocusAction()) return true;
    switch (role) {
      case QAccessible::Button:
      case QAccessible::CheckBox:
      case QAccessible::RadioButton:
      case QAccessible::EditableText:
      case QAccessible::ScrollBar:
      case QAccessible::Link:
        return true;
      default:
        return false;
    }
  }
};

inline void CollectAccessible(QAccessibleInterface* iface, QList<AccessibleNode>& into, int depth) {
  if (!iface || !iface->isValid() || depth > 64) return;
  AccessibleNode node;
  const QObject* object = iface->object();
  node.object = object ? object->objectName() : QString();
  if (object && node.object.isEmpty())
    node.object = QString::fromLatin1(object->metaObject()->className());
  node.role = iface->role();
  node.state = iface->state();
  node.name = iface->text(QAccessible::Name);
  node.description = iface->text(QAccessible::Description);
  if (QAccessibleActionInterface* actions = iface->actionInterface())
    node.actions = actions->actionNames();
  into << node;
  for (int i = 0; i < iface->childCount(); ++i) CollectAccessible(iface->child(i), into, depth + 1);
}

// Every interface below the window (the window itself first), depth first.
inline QList<AccessibleNode> AccessibleTree(QWidget* window) {
  QList<AccessibleNode> nodes;
  CollectAccessible(QAccessible::queryAccessibleInterface(window), nodes, 0);
  return nodes;
}

inline const AccessibleNode* FindNode(const QList<AccessibleNode>& nodes, const QString& object) {
  for (const AccessibleNode& node : nodes)
    if (node.object == object) return &node;
  return nullptr;
}

inline QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) focus = QApplication::activeWindow();
  QTest::keyClick(focus, key, modifiers);
}

// Presses Tab until the named control has the focus; false after a full
// round of at most `limit` presses without reaching it.
inline bool TabTo(const QString& object, int limit = 80) {
  for (int i = 0; i < limit; ++i) {
    if (FocusName() == object) return true;
    PressKey(Qt::Key_Tab);
  }
  return FocusName() == object;
}

// The tab stops met by pressing Tab `count` times from the focused control.
inline QStringList TabWalk(int count) {
  QStringList stops;
  for (int i = 0; i < count; ++i) {
    PressKey(Qt::Key_Tab);
    stops << FocusName();
  }
  return stops;
}

}  // namespace quorvane::test
