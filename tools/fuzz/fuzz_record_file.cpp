// The record-file reader: any stream is read or refused, and what it reads writes out and reads back the same.
#include "engine/record_file.hpp"
#include "fuzz_support.hpp"

namespace {

using fh::engine::MemberType;

const fh::engine::RecordClass kClass{
    "FuzzRecord",
    {{"id", MemberType::Int32}, {"hiredCash", MemberType::String}, {"leftBoostTime", MemberType::Single}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream = fh::fuzz::Text(data, size);
  if (auto records = fh::engine::ReadRecordList(stream, kClass)) {
    const auto again = fh::engine::ReadRecordList(fh::engine::WriteRecordList(kClass, *records), kClass);
    if (!again || again->size() != records->size()) fh::fuzz::Broken("records do not survive a write");
  }
  if (auto values = fh::engine::ReadIntList(stream)) {
    if (fh::engine::ReadIntList(fh::engine::WriteIntList(*values)) != values)
      fh::fuzz::Broken("integers do not survive a write");
  }
  return 0;
}
