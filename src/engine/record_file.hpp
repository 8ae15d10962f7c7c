// The record files: lists of small records, and lists of integers, in the binary object-serialisation stream
// format (MS-NRBF). The writer emits the form a generic list takes there; the reader accepts any well-formed
// stream of such a list and refuses everything else without trusting a single length or reference.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fh::engine {

enum class MemberType { Int32, Single, String };

struct RecordMember {
  std::string name;
  MemberType type;
};

// The class of the records: its name and members, in file order.
struct RecordClass {
  std::string name;
  std::vector<RecordMember> members;
  std::string library = "Fernhollow, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
};

using MemberValue = std::variant<std::int32_t, float, std::string>;
using Record = std::vector<MemberValue>;  // one value per member, in the class's order

// The stream of a list of records. Each record must hold one value of the right type per member.
[[nodiscard]] std::string WriteRecordList(const RecordClass& recordClass, const std::vector<Record>& records);
// The records of a list whose elements are of the named class and carry every member with its type (by name, in
// any order; other members are passed over). A null text reads as empty. Nothing when the stream is malformed,
// truncated or of another shape.
[[nodiscard]] std::optional<std::vector<Record>> ReadRecordList(std::string_view stream,
                                                                const RecordClass& recordClass);

// The same for a list of 32-bit integers.
[[nodiscard]] std::string WriteIntList(const std::vector<std::int32_t>& values);
[[nodiscard]] std::optional<std::vector<std::int32_t>> ReadIntList(std::string_view stream);

}  // namespace fh::engine
