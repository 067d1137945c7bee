/*
 * Turns results into the text the commands print, either captioned lines or JSON. The readable
 * form collects figures group by group, while the JSON form walks the figure slots and then adds
 * weekdays and elapsed time. The elapsed members are written into a buffer the caller provides, so
 * ElapsedMembersRoom must be asked with the same zone before WriteElapsedMembers. Strings bound
 * for JSON go through JsonString, which relies on Utf8Length to tell which bytes may pass.
 */
#include "Output.h"

#include <charconv>
#include <cstdio>
#include <initializer_list>

namespace quorvane::cli {

namespace {

constexpr std::size_t kCaptionWidth = 16;

void AppendLine(std::string& out, std::string_view caption, std::string_view text) {
  out += caption;
  // "Inizio" has 6 bytes and gets 10 blanks, so its text starts after column 16; a caption of 16
  // bytes or more still gets one blank. The width counts bytes, not letters.
  out.append(caption.size() < kCaptionWidth ? kCaptionWidth - caption.size() : 1, ' ');
  out += text;
  out += '\n';
}

// Appends the filled figures of one group; groups are parted by a blank line.
void AppendGroup(std::string& out, const CalcResult& result, std::initializer_list<Figure> group) {
  bool any = false;
  for (Figure figure : group) {
    if (!result.IsFilled(figure)) continue;
    // The blank line waits for the first filled figure, so a group with none leaves no gap, and
    // the first text printed has no blank line above it.
    if (!any && !out.empty()) out += '\n';
    any = true;
    AppendLine(out, SlotOf(figure).caption, result.Text(figure));
  }
}

}  // namespace

std::string ReadableFigures(const CalcResult& result) {
  std::string out;
  if (result.weekdayStart) AppendLine(out, "Inizio", *result.weekdayStart);
  if (result.weekdayEnd) AppendLine(out, "Fine", *result.weekdayEnd);
  AppendGroup(out, result, {Figure::Years, Figure::Months, Figure::Days});
  AppendGroup(out, result, {Figure::Hours, Figure::Minutes, Figure::Seconds});
  AppendGroup(out, result,
              {Figure::TotalDays, Figure::Weeks, Figure::WorkingDays, Figure::Saturdays,
               Figure::Sundays, Figure::Holidays});
  AppendGroup(out, result, {Figure::TotalHours, Figure::TotalMinutes, Figure::TotalSeconds});
  return out;
}

std::string JsonFigures(const CalcFigures& figures, const ZoneSpan* zone) {
  std::string out = "{";
  auto key = [&out](std::string_view name) {
    // Longer than 1 means that a member already follows the opening brace.
    if (out.size() > 1) out += ',';
    out += JsonString(name);
    out += ':';
  };
  for (const FigureSlot& slot : FigureSlots()) {
    if (!figures.IsFilled(slot.figure)) continue;
    key(slot.name);
    out += std::to_string(figures.Value(slot.figure));
  }
  const struct {
    std::string_view name, iso;
    std::optional<Weekday> weekday;
  } weekdays[] = {{"WeekdayStart", "WeekdayStartIso", figures.weekdayStart},
                  {"WeekdayEnd", "WeekdayEndIso", figures.weekdayEnd}};
  for (const auto& w : weekdays) {
    if (!w.weekday) continue;  // the time-only mode names no days
    key(w.name);
    out += JsonString(DayName(*w.weekday));
    key(w.iso);
    out += std::to_string(IsoNumber(*w.weekday));
  }
  if (figures.wallClock) {
    // The room is an upper bound: the string is made that large, written in place, then cut to the
    // end that was returned. The members bring their own commas, so key is not used for them.
    std::string members(ElapsedMembersRoom(zone), '\0');
    members.resize(
        static_cast<std::size_t>(WriteElapsedMembers(members.data(), zone) - members.data()));
    out += members;
  }
  out += "}\n";
  return out;
}

namespace {

constexpr std::string_view kElapsedKey = ",\"ElapsedSeconds\":";
constexpr std::string_view kChangesKey = ",\"LegalTimeChanges\":";
// A change quoted, and a comma.
constexpr std::size_t kChangeRoom = kOffsetChangeRoom + 3;

char* Put(char* out, std::string_view text) {
  text.copy(out, text.size());
  return out + text.size();
}

char* WriteChange(char* out, const OffsetChange& change) {
  *out++ = '"';
  out = WriteOffsetChange(out, change);
  *out++ = '"';
  return out;
}

}  // namespace

std::size_t ElapsedMembersRoom(const ZoneSpan* zone) {
  // 24 bytes are for the seconds, or for their "null". The last term is the list: its two brackets
  // and kChangeRoom for each change, or the 4 letters of the second "null".
  return kElapsedKey.size() + kChangesKey.size() + 24 +
         (zone ? zone->changes.size() * kChangeRoom + 2 : 4);
}

// Nothing here checks the room beyond the limit given to to_chars, and no terminating zero is
// written: the returned end is the only mark of the length.
char* WriteElapsedMembers(char* out, const ZoneSpan* zone) {
  out = Put(out, kElapsedKey);
  if (zone == nullptr) return Put(Put(Put(out, "null"), kChangesKey), "null");
  out = std::to_chars(out, out + 24, zone->elapsedSeconds).ptr;
  out = Put(out, kChangesKey);
  *out++ = '[';
  for (std::size_t i = 0; i < zone->changes.size(); ++i) {
    if (i > 0) *out++ = ',';
    out = WriteChange(out, zone->changes[i]);
  }
  *out++ = ']';
  return out;
}

std::string IsoDateText(CivilDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string DateResultText(CivilDate date, bool iso, bool json) {
  // JSON takes the ISO form even when iso is false.
  if (iso || json) return ResultText(IsoDateText(date), json);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
  return ResultText(text, false);
}

std::string ResultText(std::string_view result, bool json) {
  std::string out;
  if (json) {
    out = "{\"Result\":" + JsonString(result) + "}";
  } else {
    out = result;
  }
  out += '\n';
  return out;
}

// The lead byte gives the length and, for four leads, a narrower range for the second byte; later
// bytes need only be 80 to BF. "ì" is C3 AC and gives 2, while E0 80 80 gives 0 because E0 needs
// at least A0 next. An ASCII byte gives 0 too, so callers must sort those out first, and i must
// lie inside text.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned lead = at(i);
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The four limits shut out, in turn, overlong three-byte forms, surrogates, overlong four-byte
    // forms and values beyond U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut short by the end of text is never read past it.
  if (i + length > text.size() || at(i + 1) < low || at(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  }
  return length;
}

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  // Bytes from run to i are not yet copied; each replaced byte first flushes them, then run moves
  // past it. For a"b the quote at 1 flushes a and adds \", run becomes 2, and the append after the
  // loop brings b.
  std::size_t run = 0;  // the start of the bytes that pass as they are
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      // UTF-8 passes through ("Lunedì"); a byte that is not UTF-8 (a field
      // saved in another encoding) becomes U+FFFD, so the line stays JSON.
      const std::size_t length = Utf8Length(text, i);
      if (length != 0) {
        // A whole sequence is stepped over and stays in the run, so its later bytes are never
        // judged alone.
        i += length;
        continue;
      }
      out.append(text.substr(run, i - run));
      out += "\xEF\xBF\xBD";
    } else if (c == '"' || c == '\\') {
      out.append(text.substr(run, i - run));
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out.append(text.substr(run, i - run));
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      ++i;
      continue;
    }
    run = ++i;
  }
  out.append(text.substr(run));
  out += '"';
  return out;
}

}  // namespace quorvane::cli
