// The result of an engine function that either gives a value or says why it
// cannot: one type for every such answer, so that every caller asks it the
// same way.
//
//   Outcome<HolidayRule> rule = ReadHolidayRule("29/06");
//   if (rule) Use(*rule); else Show(rule.Error());
//
//   Outcome<int, CalcError> Half(int n) {
//     if (n % 2 != 0) return Failed(CalcError::IncompleteData);
//     return n / 2;
//   }
//
// The error is a message in Italian unless the function names another type
// (an enumeration whose message a function gives, or a record with the line at
// fault). A value and an error of the same type stay apart: an error is made
// only through Failed.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorvane {

// An error on its way into an Outcome.
template <class E>
struct Failure {
  E error;
};

template <class E>
Failure<std::decay_t<E>> Failed(E&& error) {
  return {std::forward<E>(error)};
}

// A string literal fails as the message it spells.
inline Failure<std::string> Failed(const char* message) {
  return {std::string(message)};
}

template <class T, class E = std::string>
class [[nodiscard]] Outcome {
 public:
  using value_type = T;
  using error_type = E;

  // A value made in its place inside the Outcome and filled there by
  // fill(T&), so that a large record made by the million is never copied in
  // from a finished one:
  //   return Outcome<CalcFigures, CalcError>(std::in_place,
  //                                          [&](CalcFigures& f) { Fill(f); });
  template <class Fill>
  requires std::is_invocable_v<Fill&, T&> Outcome(std::in_place_t, Fill&& fill)
      : state_(std::in_place_index<0>) {
    fill(*std::get_if<0>(&state_));
  }
  Outcome(const T& value) : state_(std::in_place_index<0>, value) {}
  Outcome(T&& value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <class F>
  requires std::is_constructible_v<E, F> Outcome(Failure<F> failure)
      : state_(std::in_place_index<1>, std::move(failure.error)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // The value; only when Ok().
  const T& Value() const& { return *std::get_if<0>(&state_); }
  T& Value() & { return *std::get_if<0>(&state_); }
  T&& Value() && { return std::move(*std::get_if<0>(&state_)); }
  const T& operator*() const& { return Value(); }
  T& operator*() & { return Value(); }
  const T* operator->() const { return std::get_if<0>(&state_); }
  T* operator->() { return std::get_if<0>(&state_); }

  // The error; only when not Ok().
  const E& Error() const& { return *std::get_if<1>(&state_); }
  E&& Error() && { return std::move(*std::get_if<1>(&state_)); }

  // The value when there is one, for a caller that needs no reason.
  std::optional<T> Optional() const& {
    if (const T* value = std::get_if<0>(&state_)) return *value;
    return std::nullopt;
  }

  friend bool operator==(const Outcome&, const Outcome&) = default;

 private:
  std::variant<T, E> state_;
};

}  // namespace quorvane
