/*
 * Gives assistive tools an interface with a chosen role for any widget marked with one, and hides
 * marked children from it. Both marks are dynamic properties on the widget, so they live and die
 * with it. SetAccessibleRole stores the role and RoleFactory reads it back when Qt asks for an
 * interface.
 */
#include "AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace quorvane::forms {

namespace {

constexpr const char* kRoleProperty = "quorvaneAccessibleRole";
constexpr const char* kLeftOutProperty = "quorvaneAccessibleLeftOut";

// A widget of a given role whose children are those a user should meet.
class RoleWidget : public QAccessibleWidget {
 public:
  RoleWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  // Count, child and indexOfChild share one filtered list, so their indexes agree: with A, a
  // left-out separator and B, the count is 2 and child(1) is B.
  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // An object that is no widget casts to null, which the list never holds, so the result is -1.
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
    if (found && IsLeftOutOfAccessibility(qobject_cast<QWidget*>(found->object()))) return nullptr;
    return found;
  }

 private:
  // As Qt lists a widget's children (no windows), less those left out.
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !IsLeftOutOfAccessibility(child)) children << child;
    }
    return children;
  }
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  // Null for a widget without a role lets Qt go on to its usual interface.
  if (!role.isValid()) return nullptr;
  return new RoleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

// Qt may already have made and kept the widget's interface of its kind;
// dropped, the next query comes to the factory.
void DropKeptInterface(QWidget* widget) {
  // The query makes an interface if none exists; since the role is stored first, that one is
  // already a RoleWidget and stays.
  QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(widget);
  if (kept && !dynamic_cast<RoleWidget*>(kept))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  if (!widget) return;
  // The static initialiser installs the factory once, on the first call with a widget.
  static const bool installed = (QAccessible::installFactory(&RoleFactory), true);
  (void)installed;
  widget->setProperty(kRoleProperty, static_cast<int>(role));
  DropKeptInterface(widget);
}

void LeaveOutOfAccessibility(QWidget* widget) {
  if (widget) widget->setProperty(kLeftOutProperty, true);
}

bool IsLeftOutOfAccessibility(const QWidget* widget) {
  return widget && widget->property(kLeftOutProperty).toBool();
}

}  // namespace quorvane::forms
