/*
 * Reads a box in two steps, numeric form first and then the 16-bit conversion, so that failing
 * either one leads to the same refusal: emptied text and a beep.
 */
#include "BoxCheck.h"

#include "EntryField.h"
#include "Platform.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

void RefuseBox(forms::EntryField* box) {
  box->setText(QString());
  CurrentPlatform().Beep();
}

std::optional<std::int16_t> ReadBoxValue(forms::EntryField* box) {
  const std::string text = box->text().toStdString();
  std::optional<std::int16_t> value;
  if (IsNumericText(text)) value = ToInteger(text);
  if (!value) RefuseBox(box);
  return value;
}

void FocusAndSelect(forms::EntryField* box) {
  box->setFocus();
  box->selectWholeText();
}

}  // namespace quorvane
