// A value or one plain error text: how every save-file operation and command
// answers.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vessaryn {

struct Failure {
  std::string text;
};

template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Failure failure) : state_(std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  const std::string& error() const { return std::get<1>(state_).text; }

 private:
  std::variant<T, Failure> state_;
};

struct Done {};

// "<system message> (os error N)", the form in which operating-system failures
// reach the page.
std::string os_error_text(int error_number);

}  // namespace vessaryn
