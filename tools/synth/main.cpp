// fernhollow-synth: renders a score to a wave file, or checks a folder of rendered clips.
//
//   fernhollow-synth SCORE OUT.wav
//   fernhollow-synth --verify DIR
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "render.hpp"
#include "score.hpp"
#include "verify.hpp"
#include "wav.hpp"

// Exit codes: 0 for success, 1 for faulty clips or a failed read, parse or write, 2 for wrong
// usage.
int main(int argc, char** argv) {
  using namespace fh::synth;
  if (argc == 3 && std::string(argv[1]) == "--verify") {
    const int faulty = VerifyFolder(argv[2], std::cout);
    return faulty == 0 ? 0 : 1;
  }
  // A leading dash is refused, so that a mistyped option is not taken for a score's name.
  if (argc != 3 || argv[1][0] == '-') {
    std::cerr << "usage: fernhollow-synth SCORE OUT.wav | fernhollow-synth --verify DIR\n";
    return 2;
  }
  const std::filesystem::path scorePath = argv[1];
  std::ifstream file(scorePath, std::ios::binary);
  if (!file) {
    std::cerr << scorePath.string() << ": cannot be read\n";
    return 1;
  }
  // The extra parentheses keep this from being read as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    // Only the file name is passed on, so an error starts like "tune.txt:12: ".
    const Score score = ParseScore(text, scorePath.filename().string());
    if (!WriteWav(argv[2], Render(score))) {
      std::cerr << argv[2] << ": cannot be written\n";
      return 1;
    }
  } catch (const ScoreError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
