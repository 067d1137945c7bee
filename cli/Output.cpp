#include "Output.h"

#include <cstdio>
#include <initializer_list>

namespace quorvane::cli {

namespace {

constexpr std::size_t kCaptionWidth = 16;

void AppendLine(std::string& out, std::string_view caption, std::string_view text) {
  out += caption;
  out.append(caption.size() < kCaptionWidth ? kCaptionWidth - caption.size() : 1, ' ');
  out += text;
  out += '\n';
}

// Appends the filled figures of one group; groups are parted by a blank line.
void AppendGroup(std::string& out, const CalcResult& result, std::initializer_list<Figure> group) {
  bool any = false;
  for (Figure figure : group) {
    if (!result.IsFilled(figure)) continue;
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

int IsoWeekday(int weekday) {
  return weekday == 1 ? 7 : weekday - 1;
}

std::string JsonFigures(const CalcFigures& figures) {
  std::string out = "{";
  auto key = [&out](std::string_view name) {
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
    int weekday;
  } weekdays[] = {{"WeekdayStart", "WeekdayStartIso", figures.weekdayStart},
                  {"WeekdayEnd", "WeekdayEndIso", figures.weekdayEnd}};
  for (const auto& w : weekdays) {
    if (w.weekday == 0) continue;  // the time-only mode names no days
    key(w.name);
    out += JsonString(DayName(w.weekday));
    key(w.iso);
    out += std::to_string(IsoWeekday(w.weekday));
  }
  out += "}\n";
  return out;
}

std::string IsoDateText(CivilDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string DateResultText(CivilDate date, bool iso, bool json) {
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

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;  // UTF-8 passes through: "Lunedì"
    }
  }
  out += '"';
  return out;
}

}  // namespace quorvane::cli
