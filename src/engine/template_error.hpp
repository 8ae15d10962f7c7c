// A fault in a template, a piece or a binding, told with the file and line it comes from.
#pragma once
#include <stdexcept>
#include <string>

namespace fh::engine {

class TemplateError : public std::runtime_error {
 public:
  TemplateError(std::string file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
        file_(std::move(file)),
        line_(line),
        message_(message) {}
  [[nodiscard]] const std::string& File() const { return file_; }
  [[nodiscard]] int Line() const { return line_; }
  [[nodiscard]] const std::string& Message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

}  // namespace fh::engine
