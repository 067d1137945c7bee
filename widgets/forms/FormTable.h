// Forms laid out from tables.
//
// A window keeps its controls as typed members of a plain struct and
// describes them in one table, a row per control in the order they are
// stacked (later rows lie on top); one call builds them all and fills the
// members:
//
//   struct DateControls {
//     QFrame* startDate = nullptr;
//     EntryField* startDay = nullptr;
//   };
//   constexpr Control<DateControls> kControls[] = {
//     {&DateControls::startDate,
//      {.name = "PicData(0)", .left = 240, .top = 435, .width = 1290, .height = 390,
//       .background = "#FFFFFF"}},
//     {&DateControls::startDay, &DateControls::startDate,  // inside the box above
//      {.name = "txtData(0)", .left = 0, .top = 30, .width = 255, .height = 315,
//       .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "giorno inizio"}},
//   };
//   DateControls controls;
//   BuildControls(this, kControls, controls);
//   controls.startDay->setText("29");
//
// The type of the member says what the row builds: QLabel, EntryField,
// QPushButton, QRadioButton, QCheckBox, Picture, QFrame (a box that holds
// other controls), Shape, Line, QScrollBar, QLineEdit (any text), QComboBox
// (editable, filled by its owner) or QListWidget. A row that names no member
// of the struct, or a member of a type no row builds, does not compile; nor
// does a table whose parent box comes after its controls, or that fills a
// member twice.
//
// A window made of parts gives each part a struct of its own and builds the
// struct that derives from all of them, so that the rows keep the stacking
// order whatever part they belong to and each part is handed only its own
// controls: rows name the parts' members (&EntryControls::startDay).
//
// Positions and sizes are design twips (15 to a pixel); fonts are points.
// The name of a row is the control's objectName, which assistive tools and
// scripts know it by. A control's accessible name is, in order of
// preference, the table's accessibleName, its caption, its tooltip. Labels
// that show a value are left without one so that screen readers read the
// value they show.
#pragma once

// The tables fill members of every kind of control they build; the types
// are complete here so that any table can hand its controls on as widgets.
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "EntryField.h"
#include "Picture.h"
#include "Shape.h"

namespace quorvane::forms {

enum ControlFlag : unsigned {
  kDisabled = 1u << 0,
  kHidden = 1u << 1,
  kBold = 1u << 2,
  kItalic = 1u << 3,
  kUnderline = 1u << 4,
  kAlignCenter = 1u << 5,
  kAlignRight = 1u << 6,
  kBorder = 1u << 7,       // single border (sunken on panels and labels)
  kOpaque = 1u << 8,       // fill the background colour (labels are transparent otherwise)
  kReadOnly = 1u << 9,     // text boxes
  kChecked = 1u << 10,     // options and check boxes
  kWordWrap = 1u << 11,    // labels
  kAutoSize = 1u << 12,    // labels sized to their text
  kValueLabel = 1u << 13,  // label showing a value: no fixed accessible name
  kNoFocus = 1u << 14,
  kButton = 1u << 15,  // pictures: a button for the keyboard and assistive tools
};

// Where a control goes and how it looks.
struct ControlSpec {
  const char* name = "";  // the objectName
  int tab = 0;            // place in the Tab order from 1, where the window sets one (TabStops)
  int left = 0;           // twips, relative to the parent
  int top = 0;
  int width = 0;
  int height = 0;
  const char* caption = "";
  const char* tooltip = "";
  double fontPoints = 9.0;
  const char* fontFamily = "Arial";
  unsigned flags = 0;
  const char* foreground = nullptr;  // "#RRGGBB" or a system colour ("windowtext", ...)
  const char* background = nullptr;  // "#RRGGBB" or a system colour ("window", "buttonface")
  const char* picture = nullptr;     // resource path of a Picture, or of a button's icon
  int maxLength = 0;                 // text boxes: longest typed text; 0 = no limit
  const char* accessibleName = nullptr;
  const char* accessibleDescription = nullptr;
};

// The members a row may fill, one alternative per kind of control.
template <class Controls>
using Member =
    std::variant<QLabel * Controls::*, EntryField * Controls::*, QPushButton * Controls::*,
                 QRadioButton * Controls::*, QCheckBox * Controls::*, Picture * Controls::*,
                 QFrame * Controls::*, Shape * Controls::*, Line * Controls::*,
                 QScrollBar * Controls::*, QLineEdit * Controls::*, QComboBox * Controls::*,
                 QListWidget * Controls::*>;

// One row of a table: the member it fills, the box it lies in (none: the
// form itself) and its look.
template <class Controls>
struct Control {
  template <class Widget, class Part>
  constexpr Control(Widget* Part::*member, const ControlSpec& look)
      : member(Filled(member)), spec(look) {}
  template <class Widget, class Part, class BoxPart>
  constexpr Control(Widget* Part::*member, QFrame* BoxPart::*box, const ControlSpec& look)
      : member(Filled(member)), parent(Filled(box)), spec(look) {}

  Member<Controls> member;
  QFrame* Controls::*parent = nullptr;
  ControlSpec spec;

 private:
  template <class Widget, class Part>
  static constexpr Widget* Controls::*Filled(Widget* Part::*member) {
    static_assert(std::is_base_of_v<Part, Controls>,
                  "the row names a member of a struct the table does not build");
    return member;
  }
};

// "txtData" and 3 give "txtData(3)".
std::string Indexed(std::string_view array, int index);

// Colours written "#RRGGBB", or the system colours "window", "windowtext",
// "buttonface", "buttontext", "buttonshadow", "buttonhighlight", "highlighttext",
// "activeborder".
QColor ParseColor(const char* text);

// Font of a table row: the family at the given size in points, fixed in pixels.
QFont SpecFont(const ControlSpec& spec);

// The look the program's windows share: the window's colour (as ParseColor
// reads it) filled behind its controls, and Arial at 8.25 points, which the
// controls take unless their rows name another font.
void SetFormLook(QWidget* form, const char* background);

// Moves the controls of a bordered box by the width of its border: the design
// places them from the inside of the border, Qt from its outside.
void PlaceInsideBorder(QFrame* box);

// Creates one control of the given type on `parent` as the row describes it,
// on top of the controls made before it.
template <class Widget>
Widget* BuildControl(QWidget* parent, const ControlSpec& spec);

namespace detail {
template <class MemberPointer>
struct MemberWidget;
template <class Widget, class Controls>
struct MemberWidget<Widget * Controls::*> {
  using Type = Widget;
};
}  // namespace detail

// Creates every control of the table on the form, row by row, into the
// members the rows name.
template <class Controls, std::size_t N>
void BuildControls(QWidget* form, const Control<Controls> (&rows)[N], Controls& controls) {
  for (const Control<Controls>& row : rows) {
    QWidget* parent = row.parent ? static_cast<QWidget*>(controls.*row.parent) : form;
    std::visit(
        [&](auto member) {
          using Widget = typename detail::MemberWidget<decltype(member)>::Type;
          controls.*member = BuildControl<Widget>(parent, row.spec);
        },
        row.member);
  }
}

// The control a row built.
template <class Controls>
QWidget* ControlOf(const Control<Controls>& row, const Controls& controls) {
  return std::visit([&](auto member) -> QWidget* { return controls.*member; }, row.member);
}

// Each box is built before the controls it holds, and no member is filled by
// two rows. Tables check themselves with it:
//   static_assert(IsWellOrdered(kControls));
template <class Controls, std::size_t N>
constexpr bool IsWellOrdered(const Control<Controls> (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < i; ++j)
      if (rows[j].member == rows[i].member) return false;
    if (!rows[i].parent) continue;
    bool boxBefore = false;
    for (std::size_t j = 0; j < i; ++j) {
      const auto* box = std::get_if<QFrame * Controls::*>(&rows[j].member);
      boxBefore = boxBefore || (box && *box == rows[i].parent);
    }
    if (!boxBefore) return false;
  }
  return true;
}

// Each place in the Tab order is taken once, from 1 up without a gap, so
// that the order does not hang on the order of the rows.
template <class Controls, std::size_t N>
constexpr bool TabPlacesTakenOnce(const Control<Controls> (&rows)[N]) {
  int places = 0;
  for (const Control<Controls>& row : rows) places += row.spec.tab > 0 ? 1 : 0;
  for (int place = 1; place <= places; ++place) {
    int taken = 0;
    for (const Control<Controls>& row : rows) taken += row.spec.tab == place ? 1 : 0;
    if (taken != 1) return false;
  }
  return true;
}

// The controls that the table places in the Tab order, in that order.
template <class Controls, std::size_t N>
std::vector<QWidget*> TabStops(const Control<Controls> (&rows)[N], const Controls& controls) {
  std::vector<std::pair<int, QWidget*>> placed;
  for (const Control<Controls>& row : rows)
    if (row.spec.tab > 0) placed.emplace_back(row.spec.tab, ControlOf(row, controls));
  std::sort(placed.begin(), placed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> stops;
  for (const auto& [place, control] : placed) stops.push_back(control);
  return stops;
}

}  // namespace quorvane::forms
