/*
 * Keeps one shared copy of the installed context, so later changes to the caller's struct are not
 * seen through Ctx.
 */
#include "engine/context.hpp"

#include <optional>

namespace fh::engine {
namespace {
std::optional<Context> g_context;
}

Context& Ctx() {
  assert(g_context && "game services used before InstallContext");
  return *g_context;
}
void InstallContext(const Context& context) { g_context = context; }
void UninstallContext() { g_context.reset(); }
bool HasContext() { return g_context.has_value(); }

}  // namespace fh::engine
