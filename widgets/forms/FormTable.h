// Forms laid out from tables.
//
// Each window describes its controls in one table, in the order they are
// stacked (later rows lie on top), and builds them in one loop:
//
//   constexpr ControlSpec kControls[] = {
//     {.name = "PicData(0)", .kind = ControlKind::Panel, .left = 240, .top = 435,
//      .width = 1290, .height = 390, .background = "#FFFFFF"},
//     {.name = "txtData(0)", .kind = ControlKind::TextBox, .parent = "PicData(0)",
//      .left = 0, .top = 30, .width = 255, .height = 315, .flags = kAlignRight | kDisabled,
//      .maxLength = 2, .accessibleName = "giorno inizio"},
//   };
//   FormControls controls = BuildControls(this, kControls);
//   auto* day = controls.Get<EntryField>("txtData(0)");
//
// Positions and sizes are design twips (15 to a pixel); fonts are points.
// A control's accessible name is, in order of preference, the table's
// accessibleName, its caption, its tooltip. Labels that show a value are left
// without one so that screen readers read the value they show.
#pragma once

#include <QFrame>
#include <QString>
#include <QWidget>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorvane::forms {

enum class ControlKind {
  Label,      // QLabel
  TextBox,    // EntryField
  Button,     // QPushButton
  Option,     // QRadioButton, exclusive within its container
  Check,      // QCheckBox
  Picture,    // Picture (SVG, stretched)
  Panel,      // QFrame holding other controls
  Shape,      // Shape rectangle
  Line,       // Shape horizontal line
  ScrollBar,  // horizontal QScrollBar
  Edit,       // QLineEdit that takes any text
  ComboBox,   // editable QComboBox whose list the owner fills
  List,       // QListWidget of single lines
};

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

struct ControlSpec {
  const char* name = "";
  ControlKind kind = ControlKind::Label;
  const char* parent = nullptr;  // a Panel's name; nullptr for the form itself
  int left = 0;                  // twips, relative to the parent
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

class FormControls {
 public:
  QWidget* Find(std::string_view name) const;
  template <class T>
  T* Get(std::string_view name) const {
    return qobject_cast<T*>(Find(name));
  }
  template <class T>
  T* Get(std::string_view array, int index) const {
    return Get<T>(Indexed(array, index));
  }
  void Add(std::string name, QWidget* widget);

 private:
  std::unordered_map<std::string, QWidget*> widgets_;
};

// Creates every control of the table on the form (parents must come before
// their children) and returns them by name. Each widget's objectName is its name.
FormControls BuildControls(QWidget* form, std::span<const ControlSpec> specs);

// The same for one more control, e.g. a row kept apart from the main table.
QWidget* BuildControl(QWidget* form, FormControls& controls, const ControlSpec& spec);

}  // namespace quorvane::forms
