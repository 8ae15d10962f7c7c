/*
 * Gives types short readable names for messages and throws failed bindings as errors that point at
 * the template.
 */
#include "engine/controller.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace fh::engine {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

void Controller::Fail(const std::string& message) const {
  // A controller without a source file reports its node name instead.
  throw TemplateError(source_.file.empty() ? Name() : source_.file, source_.line, message);
}

}  // namespace fh::engine
