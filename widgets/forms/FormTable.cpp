/*
 * Turns a table row into a finished widget. BuildControl works in two steps: the Create
 * specialisation for the widget's type sets what is particular to that kind, and Dress then
 * applies what the rows share, from name and font to geometry, colours and visibility. The
 * template bodies stay here, so the explicit instantiations at the end decide which kinds the rest
 * of the program can link against. The other functions read colours and fonts and prepare forms
 * and bordered boxes.
 */
#include "FormTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <type_traits>

#include "BuiltInPictures.h"
#include "ChildWindow.h"
#include "EntryField.h"
#include "Picture.h"
#include "Shape.h"
#include "Twips.h"

namespace quorvane::forms {

namespace {

struct SystemColor {
  const char* name;
  QPalette::ColorRole role;
};

// Names are matched exactly, in lower case. "window" stands for Base, the ground of text fields,
// and not for the Window role that fills a form.
constexpr SystemColor kSystemColors[] = {
    {"window", QPalette::Base},
    {"windowtext", QPalette::Text},
    {"buttonface", QPalette::Button},
    {"buttontext", QPalette::ButtonText},
    {"buttonshadow", QPalette::Dark},
    {"buttonhighlight", QPalette::Light},
    {"highlighttext", QPalette::HighlightedText},
    {"activeborder", QPalette::Mid},
};

// Centring wins when both flags are set, and it centres vertically too; left is what remains when
// neither is set.
Qt::Alignment AlignmentOf(unsigned flags) {
  if (flags & kAlignCenter) return Qt::AlignCenter;
  if (flags & kAlignRight) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// An explicit name wins even for a value label, which otherwise gets no name at all, not even its
// tooltip. For a text box with caption "29" and tooltip "Day" the result is "Day".
QString AccessibleNameOf(const ControlSpec& spec, bool holdsText) {
  if (spec.accessibleName) return QString::fromUtf8(spec.accessibleName);
  if (spec.flags & kValueLabel) return {};
  // A text box's caption is its initial text, which names nothing.
  if (!holdsText && spec.caption && *spec.caption) return QString::fromUtf8(spec.caption);
  if (spec.tooltip && *spec.tooltip) return QString::fromUtf8(spec.tooltip);
  return {};
}

void ApplyColors(QWidget* widget, const ControlSpec& spec) {
  QPalette palette = widget->palette();
  if (spec.foreground) {
    const QColor color = ParseColor(spec.foreground);
    // The Disabled group is left out, so a disabled control keeps the palette's own disabled text
    // colour. The background below goes to all groups.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(QPalette::Active, role, color),
          palette.setColor(QPalette::Inactive, role, color);
  }
  if (spec.background) {
    const QColor color = ParseColor(spec.background);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      palette.setColor(role, color);
  }
  widget->setPalette(palette);
}

// An option button is pressed anywhere on its rectangle, as the form lays it
// out, not only on its circle and caption; assistive tools see it as large.
class WholeOptionStyle : public QProxyStyle {
 public:
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    if (element == SE_RadioButtonClickRect && widget) return widget->rect();
    return QProxyStyle::subElementRect(element, option, widget);
  }
};

// QWidget::setStyle takes no ownership, so one style serves all option buttons and belongs to the
// application.
QStyle* WholeOptionClicks() {
  static WholeOptionStyle* style = [] {
    auto* made = new WholeOptionStyle;
    made->setParent(qApp);  // gone with the application, after every window
    return made;
  }();
  return style;
}

// Each kind of control as a row makes it, before the look every row shares.
template <class Widget>
Widget* Create(const ControlSpec& spec, QWidget* parent);

template <>
QLabel* Create<QLabel>(const ControlSpec& spec, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(spec.caption), parent);
  label->setAlignment(AlignmentOf(spec.flags));
  label->setWordWrap(spec.flags & kWordWrap);
  // Without this, QLabel guesses the format and would render a caption that looks like HTML as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  if (spec.flags & kBorder) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAutoFillBackground(spec.flags & kOpaque);
  return label;
}

template <>
EntryField* Create<EntryField>(const ControlSpec& spec, QWidget* parent) {
  auto* field = new EntryField(parent);
  field->setText(QString::fromUtf8(spec.caption));
  field->setAlignment(AlignmentOf(spec.flags));
  field->setReadOnly(spec.flags & kReadOnly);
  if (spec.maxLength > 0) field->setTypingMaxLength(spec.maxLength);
  return field;
}

template <>
QPushButton* Create<QPushButton>(const ControlSpec& spec, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(spec.caption), parent);
  if (spec.picture) {
    // The icon is a square 8 pixels smaller than the button's shorter side. A button of 600 by 450
    // twips is 40 by 30 pixels, so its icon is 22 pixels wide.
    const int side = std::min(TwipsToPixels(spec.width), TwipsToPixels(spec.height)) - 8;
    button->setIcon(DrawnIcon(QString::fromUtf8(spec.picture), side));
    button->setIconSize(QSize(side, side));
  }
  return button;
}

template <>
QRadioButton* Create<QRadioButton>(const ControlSpec& spec, QWidget* parent) {
  auto* option = new QRadioButton(QString::fromUtf8(spec.caption), parent);
  option->setStyle(WholeOptionClicks());
  option->setChecked(spec.flags & kChecked);
  option->setAutoFillBackground(spec.background != nullptr);
  return option;
}

template <>
QCheckBox* Create<QCheckBox>(const ControlSpec& spec, QWidget* parent) {
  auto* check = new QCheckBox(QString::fromUtf8(spec.caption), parent);
  check->setChecked(spec.flags & kChecked);
  return check;
}

template <>
Picture* Create<Picture>(const ControlSpec& spec, QWidget* parent) {
  auto* picture = new Picture(parent);
  if (spec.picture) picture->setSource(QString::fromUtf8(spec.picture));
  picture->setBorder(spec.flags & kBorder);
  if (spec.flags & kButton) picture->makeButton();
  return picture;
}

template <>
QFrame* Create<QFrame>(const ControlSpec& spec, QWidget* parent) {
  auto* panel = new QFrame(parent);
  // A box of controls is a window of its own on the form, as in the design.
  MarkChildWindow(panel);
  if (spec.flags & kBorder) panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  panel->setAutoFillBackground(spec.background != nullptr);
  return panel;
}

template <>
Shape* Create<Shape>(const ControlSpec&, QWidget* parent) {
  return new Shape(parent);
}

template <>
Line* Create<Line>(const ControlSpec&, QWidget* parent) {
  return new Line(parent);
}

template <>
QScrollBar* Create<QScrollBar>(const ControlSpec&, QWidget* parent) {
  return new QScrollBar(Qt::Horizontal, parent);
}

template <>
QLineEdit* Create<QLineEdit>(const ControlSpec& spec, QWidget* parent) {
  auto* edit = new QLineEdit(QString::fromUtf8(spec.caption), parent);
  edit->setAlignment(AlignmentOf(spec.flags));
  edit->setReadOnly(spec.flags & kReadOnly);
  // setMaxLength also cuts text already present: a caption "000" with a limit of 2 becomes "00",
  // where an EntryField keeps all three zeros.
  if (spec.maxLength > 0) edit->setMaxLength(spec.maxLength);
  return edit;
}

template <>
QComboBox* Create<QComboBox>(const ControlSpec& spec, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // For a combo box kReadOnly means that the user can only pick from the list. Without it,
  // NoInsert keeps typed text from being added as an item.
  combo->setEditable(!(spec.flags & kReadOnly));
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

template <>
QListWidget* Create<QListWidget>(const ControlSpec&, QWidget* parent) {
  return new QListWidget(parent);
}

// What every row gives its control, whatever its kind.
void Dress(QWidget* widget, const ControlSpec& spec, bool holdsText) {
  widget->setObjectName(QString::fromUtf8(spec.name));
  widget->setFont(SpecFont(spec));
  widget->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
  // The font must be set before this, as adjustSize measures the text with it. The row's width and
  // height are then replaced, while left and top stay.
  if (spec.flags & kAutoSize) widget->adjustSize();
  if (spec.tooltip && *spec.tooltip) widget->setToolTip(QString::fromUtf8(spec.tooltip));
  widget->setAccessibleName(AccessibleNameOf(spec, holdsText));
  if (spec.accessibleDescription)
    widget->setAccessibleDescription(QString::fromUtf8(spec.accessibleDescription));
  if (spec.flags & kNoFocus) widget->setFocusPolicy(Qt::NoFocus);
  ApplyColors(widget, spec);
  widget->setEnabled(!(spec.flags & kDisabled));
  widget->setVisible(!(spec.flags & kHidden));
  widget->raise();
}

}  // namespace

std::string Indexed(std::string_view array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

// Null gives an invalid colour, and so does text that neither the table nor QColor knows. A system
// colour is looked up at the moment of the call, so a later palette change does not reach controls
// already coloured.
QColor ParseColor(const char* text) {
  if (!text) return {};
  for (const auto& system : kSystemColors)
    if (qstrcmp(system.name, text) == 0) return QApplication::palette().color(system.role);
  return QColor(QString::fromLatin1(text));
}

// Child widgets inherit this font, but those built from rows get their own in Dress, at 9 points
// unless the row says otherwise.
void SetFormLook(QWidget* form, const char* background) {
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, ParseColor(background));
  form->setPalette(palette);
  form->setAutoFillBackground(true);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(PointsToPixels(8.25));
  form->setFont(font);
}

// Each call shifts the controls again, so it belongs once, after the box's controls are built.
// Only direct children move, since deeper ones travel with their parents. With a border 1 pixel
// wide, a control at (0, 2) goes to (1, 3).
void PlaceInsideBorder(QFrame* box) {
  const int inset = box->frameWidth();
  for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    child->move(child->pos() + QPoint(inset, inset));
}

QFont SpecFont(const ControlSpec& spec) {
  QFont font(QString::fromUtf8(spec.fontFamily));
  font.setPixelSize(PointsToPixels(spec.fontPoints));
  font.setBold(spec.flags & kBold);
  font.setItalic(spec.flags & kItalic);
  font.setUnderline(spec.flags & kUnderline);
  if (qstrcmp(spec.fontFamily, "Arial Black") == 0) {
    // Where Arial Black is missing, the heaviest weight of the Arial stand-in.
    font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Arial")});
    // This has to follow setBold, which writes the same weight and would otherwise replace Black
    // with Normal or Bold.
    font.setWeight(QFont::Black);
  }
  return font;
}

template <class Widget>
Widget* BuildControl(QWidget* parent, const ControlSpec& spec) {
  Widget* widget = Create<Widget>(spec, parent);
  // The last argument is true for QLineEdit and EntryField, whose captions are content. A combo
  // box never shows its caption, yet the caption still serves as its accessible name.
  Dress(widget, spec, std::is_base_of_v<QLineEdit, Widget>);
  return widget;
}

// A new kind of control needs its line here, a Create specialisation above and an alternative in
// Member. Without the line here, tables that use it compile but do not link.
template QLabel* BuildControl<QLabel>(QWidget*, const ControlSpec&);
template EntryField* BuildControl<EntryField>(QWidget*, const ControlSpec&);
template QPushButton* BuildControl<QPushButton>(QWidget*, const ControlSpec&);
template QRadioButton* BuildControl<QRadioButton>(QWidget*, const ControlSpec&);
template QCheckBox* BuildControl<QCheckBox>(QWidget*, const ControlSpec&);
template Picture* BuildControl<Picture>(QWidget*, const ControlSpec&);
template QFrame* BuildControl<QFrame>(QWidget*, const ControlSpec&);
template Shape* BuildControl<Shape>(QWidget*, const ControlSpec&);
template Line* BuildControl<Line>(QWidget*, const ControlSpec&);
template QScrollBar* BuildControl<QScrollBar>(QWidget*, const ControlSpec&);
template QLineEdit* BuildControl<QLineEdit>(QWidget*, const ControlSpec&);
template QComboBox* BuildControl<QComboBox>(QWidget*, const ControlSpec&);
template QListWidget* BuildControl<QListWidget>(QWidget*, const ControlSpec&);

}  // namespace quorvane::forms
