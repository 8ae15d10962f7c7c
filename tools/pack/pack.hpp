// The packer's jobs, each returning a process exit status and reporting its errors on standard error.
#pragma once
#include <filesystem>
#include <string>

namespace fh::tools {

// Checks the readable tables under source/data and writes the scrambled tables and levels under out.
int Pack(const std::filesystem::path& source, const std::filesystem::path& out);
// Writes freshly made readable tables (plots, their "_open" sums, elevator, warehouse, managers) under an
// assets folder, at their resource paths.
// The numbers come from the balance file at `balance`.
int MakeTables(const std::filesystem::path& dir, const std::filesystem::path& balance);
// Runs the derived-table tools on the readable tables under source/data and writes their output into out.
int DeriveTables(const std::filesystem::path& source, const std::filesystem::path& out, int researchCount);

// Helpers shared by the jobs.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text);

}  // namespace fh::tools
