// fernhollow-pack: scrambles the game's levels and data tables at build time, and makes the readable tables.
#include <CLI/CLI.hpp>

#include <iostream>

#include "game/core/data_util.hpp"
#include "pack.hpp"

// The subcommands share the `source` and `out` variables, which works because exactly one of them
// must be given. On a parse error or a help request, CLI11_PARSE returns from main with the
// parser's own exit code.
int main(int argc, char** argv) {
  CLI::App app{"Scrambles levels and data tables, and makes the readable data tables"};
  app.require_subcommand(1);
  std::string source, out, key, balance = FH_FARM_BALANCE;
  int researchCount = 673;

  auto* pack = app.add_subcommand("pack", "check the readable tables, then write scrambled tables and levels");
  pack->add_option("--source", source, "folder of readable assets")->required();
  pack->add_option("--out", out, "folder of generated assets")->required();
  pack->add_option("--key", key, "scramble key, 16 printable ASCII characters (default: the build's)");

  auto* make = app.add_subcommand("tables", "write freshly made readable tables");
  make->add_option("--out", out, "assets folder to write the tables into")->required();
  make->add_option("--balance", balance, "the farm's balance file (default: the one beside the packer's sources)");

  auto* derive = app.add_subcommand("derive", "write the tables derived from the readable ones");
  derive->add_option("--source", source, "folder of readable assets")->required();
  derive->add_option("--out", out, "folder to write into")->required();
  derive->add_option("--research-count", researchCount, "entries of the research price list");

  CLI11_PARSE(app, argc, argv);
  // Only "pack" has the --key option, so for the other subcommands `key` stays empty and this is
  // skipped. The key has to be set before Pack runs, and an empty one leaves the build's key in
  // place.
  if (!key.empty() && !fh::game::DataUtil::SetScrambleKey(key)) {
    std::cerr << "fernhollow-pack: the key must be 16 printable ASCII characters\n";
    return 2;
  }
  // A subcommand tests true once it was parsed. With neither of the first two chosen, only
  // "derive" remains, so the last return needs no test.
  if (*pack) return fh::tools::Pack(source, out);
  if (*make) return fh::tools::MakeTables(out, balance);
  return fh::tools::DeriveTables(source, out, researchCount);
}
