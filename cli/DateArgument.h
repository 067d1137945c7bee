// The date and the count that workday and scadenza take, read the way the
// window's start date field and "Calcola" would take the date:
//
//   ReadDateArgument("24/12/2009"), ("2009-12-24"), ("oggi")  -> the day
//   ReadDateArgument("35/12/2009")  -> the incomplete-data message (data)
//   ReadDateArgument("31/02/2009")  -> the invalid-date message of 'Data inizio' (data)
//   ParseCount("+12") -> 12, ParseCount("-3") -> -3, ParseCount("tre") -> nullopt
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Arguments.h"
#include "Commands.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/SerialDate.h"

namespace quorvane::cli {

// The years the entry fields and the date check let through.
inline constexpr int kFirstDateYear = kFirstEntryYear;
inline constexpr int kLastDateYear = kLastEntryYear;

DayNumber DayNumberOf(int year, int month, int day);

struct DayOrFailure {
  std::optional<DayNumber> day;  // set on success
  CommandOutcome failure;        // the message and exit status otherwise
};

// The positional argument at index, a date; messages name it as the usage does.
DayOrFailure ReadDateArgument(const Arguments& args, std::size_t index, SerialDate now);

// A whole number of any size, with an optional sign; one beyond 64 bits is
// kept at the nearest end, which lies beyond every allowed date all the same.
std::optional<std::int64_t> ParseCount(std::string_view text);

}  // namespace quorvane::cli
