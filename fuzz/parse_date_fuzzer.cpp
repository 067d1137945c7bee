// ParseDate over any text: it reads exactly the real dates a plain restatement
// of its rule reads, to the same day, and what it reads survives being written
// out and read again.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  const std::optional<SerialDate> parsed = ParseDate(text);
  const std::optional<std::int64_t> expected = ReferenceParseDate(text);

  FUZZ_CHECK(parsed.has_value() == expected.has_value());
  FUZZ_CHECK(IsDateText(text) == parsed.has_value());
  if (!parsed) return 0;
  FUZZ_CHECK(parsed->Days() == static_cast<double>(*expected));

  // A date at midnight of the valid years, whose parts make it again.
  const CivilDate c = CivilOf(*parsed);
  FUZZ_CHECK(c.year >= kMinYear && c.year <= kMaxYear);
  FUZZ_CHECK(HourOf(*parsed) == 0 && MinuteOf(*parsed) == 0 && SecondOf(*parsed) == 0);
  FUZZ_CHECK(MakeDate(c.year, c.month, c.day) == parsed);
  const Ymd reference = CivilOfDay(*expected);
  FUZZ_CHECK(c.year == reference.year && c.month == reference.month && c.day == reference.day);

  // Written as the program writes dates and read back: the same day.
  const std::string written = FormatValue(*parsed, "dd/mm/yyyy");
  FUZZ_CHECK(ParseDate(written) == parsed);

  // Blanks are ignored wherever they are.
  std::string spaced = " \t";
  for (char ch : text) {
    spaced += ch;
    if (ch == '/') spaced += "  ";
  }
  spaced += '\t';
  FUZZ_CHECK(ParseDate(spaced) == parsed);
  return 0;
}
