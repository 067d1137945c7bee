// IsDateText as the calculation uses it: the text is day + "/" + month + "/" +
// year built from three field texts, and the calculation's date check reads
// the three texts as they are to the same verdict. What it accepts ParseDate
// reads, and the date that the calculation then builds from the same fields
// with ToInteger and MakeDate is that very date, never one rolled into a
// neighbouring month.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/TextConversions.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> fields = SplitFields(AsText(data, size), 3);
  const std::string text =
      std::string(fields[0]) + "/" + std::string(fields[1]) + "/" + std::string(fields[2]);

  const bool accepted = IsDateText(text);
  const std::optional<SerialDate> parsed = ParseDate(text);
  FUZZ_CHECK(accepted == parsed.has_value());
  FUZZ_CHECK(accepted == ReferenceParseDate(text).has_value());
  // Without joining: the start date of the check, beside an end date that passes.
  const FieldTexts checked = {
      std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), "15", "06", "2009"};
  FUZZ_CHECK((ValidateDates(checked) != CalcError::InvalidStartDate) == accepted);
  if (!accepted) return 0;

  // The fields of an accepted date are digits, blanks aside.
  std::optional<std::int64_t> parts[3];
  for (int i = 0; i < 3; ++i) {
    std::string digits;
    for (char c : fields[i]) {
      if (!IsBlank(c)) digits += c;
    }
    parts[i] = DigitValue(digits);
    FUZZ_CHECK(parts[i].has_value());
  }
  const CivilDate c = CivilOf(*parsed);
  FUZZ_CHECK(c.day == *parts[0] && c.month == *parts[1]);
  FUZZ_CHECK(c.year == *parts[2] || (*parts[2] <= 29 && c.year == *parts[2] + 2000) ||
             (*parts[2] >= 30 && *parts[2] <= 99 && c.year == *parts[2] + 1900));

  // The calculation's own road from the fields to the date.
  const std::optional<std::int16_t> d = ToInteger(fields[0]);
  const std::optional<std::int16_t> m = ToInteger(fields[1]);
  const std::optional<std::int16_t> y = ToInteger(fields[2]);
  if (d && m && y) FUZZ_CHECK(MakeDate(*y, *m, *d) == parsed);
  return 0;
}
