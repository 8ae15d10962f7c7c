/*
 * Turns a list of records or of Int32 values into the .NET binary serialization stream of a
 * generic List, and back. The writers emit the whole stream front to back with fixed object ids.
 * The readers first parse the whole stream into a table of objects by id, then look up the root
 * list and its array in that table. References may point forward, so they are resolved only after
 * the parse has succeeded. One failure flag in the parser sticks, and any failed check makes the
 * reader return nullopt, not a partial list.
 */
#include "engine/record_file.hpp"

#include <bit>
#include <map>
#include <memory>
#include <set>

namespace fh::engine {
namespace {

// Record kinds of the stream.
enum Rec : std::uint8_t {
  // These numbers are the bytes in the stream itself, so they can't be renumbered. A kind with no
  // case in ReadValue ends the parse as malformed.
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

// How a member's type is described.
enum Bin : std::uint8_t {
  kBinPrimitive = 0,
  kBinString = 1,
  kBinObject = 2,
  kBinSystemClass = 3,
  kBinClass = 4,
  kBinObjectArray = 5,
  kBinStringArray = 6,
  kBinPrimitiveArray = 7,
};

// Primitive types.
enum Prim : std::uint8_t {
  // Also stream bytes. There is no type 4, a gap that KnownPrimitive has to test for apart from
  // the range.
  kBoolean = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
};

// Shared by both directions: WriteRecordList builds its class name on it, and FindList accepts any
// class name that starts with it, the Int32 list's included.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kIntListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Values nest through recursion (ReadValue to ReadMembers or ReadElements and back), so this
// bounds the call stack. The top level counts as 1; a value at level 33 fails the parse.
constexpr int kMaxDepth = 32;
constexpr std::uint32_t kMaxElements = 1u << 20;  // over all arrays of a stream: a few bytes can claim many nulls

// ---- writing ----

class Out {
 public:
  void U8(std::uint8_t v) { bytes.push_back(static_cast<char>(v)); }
  void I32(std::int32_t v) {
    // Shifting is done on the unsigned value, low byte first, whatever the host's byte order: 1
    // becomes 01 00 00 00, and -1 becomes ff ff ff ff.
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(u >> shift));
  }
  void F32(float v) { I32(std::bit_cast<std::int32_t>(v)); }
  void Text(std::string_view s) {  // length in 7-bit groups, then UTF-8
    // The low seven bits go first, and the high bit says that more follow. A length of 300 gives
    // ac 02: 300 & 0x7f is 0x2c, marked 0xac, then 300 >> 7 is 2. The loop tests at its end so
    // that an empty string still writes its one zero byte.
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      const auto group = static_cast<std::uint8_t>(n & 0x7f);
      n >>= 7;
      U8(n ? group | 0x80 : group);
    } while (n);
    bytes.append(s);
  }
  void Header() {
    // Parse insists on the last two numbers being 1 and 0. The root id 1 must match the id that
    // ListClass gives the list object.
    U8(kHeader);
    I32(1);   // root object
    I32(-1);  // header id
    I32(1);
    I32(0);
  }
  // Writes the list's class record only as far as the three type codes. The caller must go on with
  // the extra type information of `_items`, the primitive types of `_size` and `_version`, and
  // then the three values, in that order.
  void ListClass(std::string_view name, Bin itemsType) {
    U8(kSystemClassWithMembersAndTypes);
    I32(1);
    Text(name);
    I32(3);
    Text("_items");
    Text("_size");
    Text("_version");
    U8(itemsType);
    U8(kBinPrimitive);
    U8(kBinPrimitive);
  }
  std::string bytes;
};

// ---- reading ----

struct Value {
  // Null is the default, so a resized vector of values is a run of nulls. For Ref, `i` holds an
  // object id and not a number; Other marks a primitive that was stepped over and whose value is
  // not kept.
  enum class Kind { Null, Int32, Single, Ref, Other } kind = Kind::Null;
  std::int32_t i = 0;
  float f = 0.0f;
};

struct MemberInfo {
  std::string name;
  std::uint8_t bin = 0;
  std::uint8_t prim = 0;  // for primitive members
};

// One layout is shared by all objects that name it through kClassWithId, so it is not changed once
// it has been read.
struct ClassMeta {
  std::string name;
  std::vector<MemberInfo> members;
};

struct ClassObject {
  std::shared_ptr<const ClassMeta> meta;
  // Parallel to `meta->members`: the value at index k belongs to the member at index k.
  std::vector<Value> values;
};
struct ObjectArray {
  std::vector<Value> elements;
};
struct PrimitiveArray {
  std::uint8_t prim = 0;
  std::vector<std::int32_t> ints;  // kept for Int32 arrays only
};
using Object = std::variant<ClassObject, ObjectArray, PrimitiveArray, std::string>;

class Parser {
 public:
  // Keeps only a view, so the bytes must outlive the parsing. Strings are copied into the object
  // table.
  explicit Parser(std::string_view stream) : data_(stream) {}

  // Reads the whole stream; false on anything malformed.
  bool Parse() {
    if (U8() != kHeader) return false;
    rootId_ = I32();
    I32();
    if (I32() != 1 || I32() != 0 || !ok_) return false;
    for (;;) {
      if (!ok_) return false;
      // The end mark must also be the last byte; anything after it makes the stream malformed. At
      // the end of the data Peek gives 0xff, which is no record kind, and the ReadValue below then
      // fails.
      if (Peek() == kMessageEnd) {
        ++pos_;
        return pos_ == data_.size();
      }
      // The value itself is not needed here: objects enter `objects_` while they are read, and
      // that is where Find looks for them.
      Value ignored;
      if (!ReadValue(ignored, 0)) return false;
    }
  }

  // Returns null for a value that is no reference and for an id that no object has. The pointer
  // goes into the parser's map, so it is good only as long as the parser lives.
  [[nodiscard]] const Object* Find(const Value& v) const {
    if (v.kind != Value::Kind::Ref) return nullptr;
    auto it = objects_.find(v.i);
    return it == objects_.end() ? nullptr : &it->second;
  }
  [[nodiscard]] const Object* Root() const {
    Value v;
    v.kind = Value::Kind::Ref;
    v.i = rootId_;
    return Find(v);
  }

 private:
  // Once `ok_` is false it stays false, and later reads give 0 without moving. Callers can
  // therefore read several fields and test `ok_` once, before they use them. Comparing with the
  // bytes left, not adding `n` to `pos_`, keeps a huge `n` from wrapping around.
  bool Need(std::size_t n) {
    if (!ok_ || data_.size() - pos_ < n) ok_ = false;
    return ok_;
  }
  std::uint8_t Peek() { return Need(1) ? static_cast<std::uint8_t>(data_[pos_]) : 0xff; }
  std::uint8_t U8() { return Need(1) ? static_cast<std::uint8_t>(data_[pos_++]) : 0; }
  std::uint32_t U32() {
    if (!Need(4)) return 0;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data_[pos_++])) << (8 * k);
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::string Text() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
      const std::uint8_t b = U8();
      if (!ok_) return {};
      // The fifth byte supplies bits 28 to 30 only. The limit of 0x07 also rules out a
      // continuation bit, so the loop ends here at the latest and the length is at most
      // 0x7fffffff.
      if (group == 4 && b > 0x07) return Fail<std::string>();
      length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * group);
      if (!(b & 0x80)) break;
    }
    // The length is checked against the bytes left before the string is made, so a false length
    // can't cause a large allocation.
    if (!Need(length)) return {};
    std::string s(data_.substr(pos_, length));
    pos_ += length;
    return s;
  }
  template <class T>
  T Fail() {
    ok_ = false;
    return T{};
  }
  bool Skip(std::size_t n) {
    if (!Need(n)) return false;
    pos_ += n;
    return true;
  }

  // One primitive value written without a record around it.
  bool ReadPrimitive(std::uint8_t prim, Value& out) {
    out = Value{};
    out.kind = Value::Kind::Other;
    switch (prim) {
      case kInt32:
        out.kind = Value::Kind::Int32;
        out.i = I32();
        return ok_;
      case kSingle:
        out.kind = Value::Kind::Single;
        out.f = std::bit_cast<float>(U32());
        return ok_;
      case kBoolean:
      case kByte:
      case kSByte:
        return Skip(1);
      case kInt16:
      case kUInt16:
        return Skip(2);
      case kUInt32:
        return Skip(4);
      case kDouble:
      case kInt64:
      case kUInt64:
      case kTimeSpan:
      case kDateTime:
        return Skip(8);
      case kDecimal:
        Text();
        return ok_;
      case kChar: {  // one UTF-8 sequence
        const std::uint8_t lead = U8();
        // The lead byte tells how many bytes follow: 0x41 has none, 0xe2 has two. A byte from 0x80
        // to 0xbf can't start a sequence and fails.
        const int extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
        return extra >= 0 && Skip(static_cast<std::size_t>(extra));
      }
      default:
        return Fail<bool>();
    }
  }

  bool AddObject(std::int32_t id, Object object) {
    // An id of 0 or one already taken fails the parse, so a reference can't mean two objects.
    if (id == 0 || !objects_.emplace(id, std::move(object)).second) return Fail<bool>();
    return true;
  }

  static bool KnownPrimitive(std::uint8_t prim) { return prim >= kBoolean && prim <= kUInt64 && prim != 4; }

  bool ReadClassInfo(ClassMeta& meta, std::int32_t& id) {
    id = I32();
    meta.name = Text();
    const std::int32_t count = I32();
    // Each member name takes at least its length byte, so a count above the bytes left can't be
    // true. Refusing it here keeps the resize small.
    if (!ok_ || count < 0 || static_cast<std::size_t>(count) > data_.size() - pos_) return Fail<bool>();
    meta.members.resize(static_cast<std::size_t>(count));
    for (MemberInfo& m : meta.members) m.name = Text();
    return ok_;
  }

  bool ReadMemberTypes(ClassMeta& meta) {
    // Two passes because the stream lists the type codes of all members first, and only then the
    // extra information, for those members whose type has any.
    for (MemberInfo& m : meta.members) {
      m.bin = U8();
      if (m.bin > kBinPrimitiveArray) return Fail<bool>();
    }
    for (MemberInfo& m : meta.members) {
      switch (m.bin) {
        case kBinPrimitive:
        case kBinPrimitiveArray:
          m.prim = U8();
          if (!KnownPrimitive(m.prim)) return Fail<bool>();
          break;
        case kBinSystemClass:
          Text();
          break;
        case kBinClass:
          Text();
          // A library has to be declared earlier in the stream than the class that names it.
          if (!libraries_.contains(I32())) return Fail<bool>();
          break;
        default:
          break;
      }
    }
    return ok_;
  }

  // Primitive members stand bare, with their type known from the layout; any other member is a
  // record of its own. The object is added after its members, which may refer to it all the same,
  // since ids are looked up only after the parse.
  bool ReadMembers(std::int32_t id, std::shared_ptr<const ClassMeta> meta, int depth) {
    ClassObject object;
    object.values.resize(meta->members.size());
    for (std::size_t k = 0; k < meta->members.size(); ++k) {
      const MemberInfo& m = meta->members[k];
      const bool ok =
          m.bin == kBinPrimitive ? ReadPrimitive(m.prim, object.values[k]) : ReadValue(object.values[k], depth);
      if (!ok) return Fail<bool>();
    }
    object.meta = std::move(meta);
    return AddObject(id, std::move(object));
  }

  // Elements of an array of records, with runs of nulls.
  bool ReadElements(std::uint32_t length, std::vector<Value>& elements, int depth) {
    // The reservation is capped by the bytes left. Runs of nulls can make the array longer than
    // that, and the vector then grows as needed.
    elements.reserve(std::min<std::size_t>(length, data_.size() - pos_));
    while (elements.size() < length) {
      const std::uint8_t kind = Peek();
      if (kind == kObjectNullMultiple256 || kind == kObjectNullMultiple) {
        ++pos_;
        const std::uint32_t nulls = kind == kObjectNullMultiple256 ? U8() : U32();
        // A run must hold at least one null and stay within the array: with 2 of 5 elements read,
        // a run of 3 fits and a run of 4 fails.
        if (!ok_ || nulls == 0 || nulls > length - elements.size()) return Fail<bool>();
        elements.resize(elements.size() + nulls);
        continue;
      }
      Value v;
      if (!ReadValue(v, depth)) return false;
      elements.push_back(v);
    }
    return ok_;
  }

  bool ReadPrimitiveElements(std::int32_t id, std::uint32_t length, std::uint8_t prim) {
    if (!KnownPrimitive(prim)) return Fail<bool>();
    PrimitiveArray array;
    array.prim = prim;
    if (prim == kInt32) {
      // All the bytes are confirmed before memory is reserved for them. Other types are read one
      // at a time below, as characters and decimals vary in width.
      if (!Need(static_cast<std::size_t>(length) * 4)) return false;
      array.ints.reserve(length);
      for (std::uint32_t k = 0; k < length; ++k) array.ints.push_back(I32());
    } else {
      for (std::uint32_t k = 0; k < length; ++k) {
        Value ignored;
        if (!ReadPrimitive(prim, ignored)) return false;
      }
    }
    return AddObject(id, std::move(array));
  }

  // Takes the length out of a budget common to the whole stream: after an array of 1,000,000
  // elements, 48,576 are left for the rest. A failure returns 0, which looks like an empty array,
  // so callers must test `ok_`.
  std::uint32_t ReadLength() {
    const std::int32_t length = I32();
    if (length < 0 || static_cast<std::uint32_t>(length) > elementBudget_) return Fail<std::uint32_t>();
    elementBudget_ -= static_cast<std::uint32_t>(length);
    return static_cast<std::uint32_t>(length);
  }

  // One record in a place where a value stands: a member, an element, or the top level.
  bool ReadValue(Value& out, int depth) {
    if (++depth > kMaxDepth) return Fail<bool>();
    out = Value{};
    std::uint8_t kind = U8();
    // Library records can stand before any value and are not values themselves, so they are taken
    // in until another kind comes. Declaring the same library id twice fails.
    while (ok_ && kind == kLibrary) {
      const std::int32_t id = I32();
      Text();
      if (!ok_ || !libraries_.insert(id).second) return Fail<bool>();
      kind = U8();
    }
    if (!ok_) return false;
    switch (kind) {
      case kObjectNull:
        return true;
      case kMemberReference:
        out.kind = Value::Kind::Ref;
        out.i = I32();
        return ok_;
      case kMemberPrimitiveTyped:
        return ReadPrimitive(U8(), out);
      case kObjectString: {
        const std::int32_t id = I32();
        std::string s = Text();
        out.kind = Value::Kind::Ref;
        out.i = id;
        return ok_ && AddObject(id, std::move(s));
      }
      case kClassWithMembersAndTypes:
      case kSystemClassWithMembersAndTypes: {
        auto meta = std::make_shared<ClassMeta>();
        std::int32_t id = 0;
        if (!ReadClassInfo(*meta, id) || !ReadMemberTypes(*meta)) return false;
        // The library id follows the member types, and only for this kind; a system class has
        // none.
        if (kind == kClassWithMembersAndTypes && !libraries_.contains(I32())) return Fail<bool>();
        // The layout is registered before the members are read, so that an object nested in them
        // can already use it.
        if (!ok_ || !metas_.emplace(id, meta).second) return Fail<bool>();
        out.kind = Value::Kind::Ref;
        out.i = id;
        return ReadMembers(id, meta, depth);
      }
      case kClassWithId: {
        const std::int32_t id = I32();
        // The second id is that of an earlier object whose record spelled out its layout. Objects
        // of this short kind are not entered in `metas_`, so they can't serve as the source
        // themselves.
        auto meta = metas_.find(I32());
        if (!ok_ || meta == metas_.end()) return Fail<bool>();
        out.kind = Value::Kind::Ref;
        out.i = id;
        return ReadMembers(id, meta->second, depth);
      }
      case kArraySinglePrimitive: {
        const std::int32_t id = I32();
        const std::uint32_t length = ReadLength();
        const std::uint8_t prim = U8();
        out.kind = Value::Kind::Ref;
        out.i = id;
        return ok_ && ReadPrimitiveElements(id, length, prim);
      }
      case kArraySingleObject:
      case kArraySingleString: {
        const std::int32_t id = I32();
        const std::uint32_t length = ReadLength();
        ObjectArray array;
        out.kind = Value::Kind::Ref;
        out.i = id;
        return ok_ && ReadElements(length, array.elements, depth) && AddObject(id, std::move(array));
      }
      case kBinaryArray: {
        const std::int32_t id = I32();
        const std::uint8_t shape = U8();
        const std::int32_t rank = I32();
        if (!ok_ || shape != 0 || rank != 1) return Fail<bool>();  // single-dimensional, zero-based only
        const std::uint32_t length = ReadLength();
        const std::uint8_t bin = U8();
        std::uint8_t prim = 0;
        // The extra type information must be consumed even where it is not used, because the
        // elements start right after it.
        if (bin == kBinPrimitive || bin == kBinPrimitiveArray) {
          prim = U8();
        } else if (bin == kBinSystemClass) {
          Text();
        } else if (bin == kBinClass) {
          Text();
          if (!libraries_.contains(I32())) return Fail<bool>();
        } else if (bin > kBinPrimitiveArray) {
          return Fail<bool>();
        }
        out.kind = Value::Kind::Ref;
        out.i = id;
        if (!ok_) return false;
        // Primitive elements stand bare, while those of every other type are records and go
        // through ReadElements.
        if (bin == kBinPrimitive) return ReadPrimitiveElements(id, length, prim);
        ObjectArray array;
        return ReadElements(length, array.elements, depth) && AddObject(id, std::move(array));
      }
      default:
        return Fail<bool>();
    }
  }

  std::string_view data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
  std::int32_t rootId_ = 0;
  std::map<std::int32_t, Object> objects_;
  std::map<std::int32_t, std::shared_ptr<const ClassMeta>> metas_;
  std::set<std::int32_t> libraries_;
  std::uint32_t elementBudget_ = kMaxElements;
};

// The position of a member by name, or -1.
int MemberIndex(const ClassMeta& meta, std::string_view name) {
  for (std::size_t k = 0; k < meta.members.size(); ++k) {
    if (meta.members[k].name == name) return static_cast<int>(k);
  }
  return -1;
}

// The list's element array and its size, once the root is a generic list.
struct ListView {
  const Object* items = nullptr;
  std::size_t size = 0;
};
std::optional<ListView> FindList(const Parser& parser) {
  // get_if gives null for a null pointer as well as for another type, so a missing root needs no
  // test of its own.
  const auto* list = std::get_if<ClassObject>(parser.Root());
  if (list == nullptr || !list->meta->name.starts_with(kListPrefix)) return std::nullopt;
  const int items = MemberIndex(*list->meta, "_items");
  const int size = MemberIndex(*list->meta, "_size");
  if (items < 0 || size < 0) return std::nullopt;
  const Value& sizeValue = list->values[static_cast<std::size_t>(size)];
  if (sizeValue.kind != Value::Kind::Int32 || sizeValue.i < 0) return std::nullopt;
  const Object* array = parser.Find(list->values[static_cast<std::size_t>(items)]);
  if (array == nullptr) return std::nullopt;
  // The size is the list's own count, not the array's length, which may be larger for unused
  // capacity. The callers check that it does not exceed the array.
  return ListView{array, static_cast<std::size_t>(sizeValue.i)};
}

// Members are found by name, so their order in the stream and any additional ones don't matter.
// Types must match exactly: an Int32 is not converted to a Single, and a number boxed in an object
// member is refused.
std::optional<MemberValue> ReadMember(const Parser& parser, const ClassObject& object, const RecordMember& member) {
  const int index = MemberIndex(*object.meta, member.name);
  if (index < 0) return std::nullopt;
  const MemberInfo& info = object.meta->members[static_cast<std::size_t>(index)];
  const Value& v = object.values[static_cast<std::size_t>(index)];
  switch (member.type) {
    case MemberType::Int32:
      if (info.bin != kBinPrimitive || v.kind != Value::Kind::Int32) return std::nullopt;
      return MemberValue(v.i);
    case MemberType::Single:
      if (info.bin != kBinPrimitive || v.kind != Value::Kind::Single) return std::nullopt;
      return MemberValue(v.f);
    case MemberType::String: {
      if (info.bin != kBinString) return std::nullopt;
      // A null string is read as an empty one, so the two can't be told apart afterwards.
      if (v.kind == Value::Kind::Null) return MemberValue(std::string());
      const auto* s = std::get_if<std::string>(parser.Find(v));
      if (s == nullptr) return std::nullopt;
      return MemberValue(*s);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string WriteRecordList(const RecordClass& recordClass, const std::vector<Record>& records) {
  // Id 1 is the list itself. Records take ids from 4 on and strings the ids after them: with 3
  // records, the records are 4 to 6 and the first string is 7.
  constexpr std::int32_t kLibraryId = 2, kArrayId = 3, kFirstRecordId = 4;
  Out out;
  out.Header();
  out.U8(kLibrary);
  out.I32(kLibraryId);
  out.Text(recordClass.library);
  out.ListClass(std::string(kListPrefix) + recordClass.name + ", " + recordClass.library + "]]", kBinClass);
  // Completes what ListClass began: the array's class and library for `_items`, then the primitive
  // types of the two counters, then the values.
  out.Text(recordClass.name + "[]");
  out.I32(kLibraryId);
  out.U8(kInt32);
  out.U8(kInt32);
  const auto count = static_cast<std::int32_t>(records.size());
  out.U8(kMemberReference);
  out.I32(kArrayId);
  out.I32(count);
  out.I32(count);  // _version: any number will do

  out.U8(kBinaryArray);
  out.I32(kArrayId);
  out.U8(0);  // single-dimensional
  out.I32(1);
  out.I32(count);
  out.U8(kBinClass);
  out.Text(recordClass.name);
  out.I32(kLibraryId);
  // The array holds only references, to records that come later in the stream.
  for (std::int32_t k = 0; k < count; ++k) {
    out.U8(kMemberReference);
    out.I32(kFirstRecordId + k);
  }

  std::int32_t nextStringId = kFirstRecordId + count;
  for (std::int32_t k = 0; k < count; ++k) {
    // Only the first record spells out the layout; the later ones name its id and give just their
    // values. An empty list has no layout at all and still reads back as empty.
    if (k == 0) {
      out.U8(kClassWithMembersAndTypes);
      out.I32(kFirstRecordId);
      out.Text(recordClass.name);
      out.I32(static_cast<std::int32_t>(recordClass.members.size()));
      for (const RecordMember& m : recordClass.members) out.Text(m.name);
      for (const RecordMember& m : recordClass.members)
        out.U8(m.type == MemberType::String ? kBinString : kBinPrimitive);
      for (const RecordMember& m : recordClass.members) {
        if (m.type != MemberType::String) out.U8(m.type == MemberType::Int32 ? kInt32 : kSingle);
      }
      out.I32(kLibraryId);
    } else {
      out.U8(kClassWithId);
      out.I32(kFirstRecordId + k);
      out.I32(kFirstRecordId);
    }
    const Record& record = records[static_cast<std::size_t>(k)];
    for (std::size_t m = 0; m < recordClass.members.size(); ++m) {
      // A value that is missing or of the wrong type is written as 0 or an empty string. Something
      // must be written, because numbers stand bare and a gap would shift all that follows.
      const MemberValue* v = m < record.size() ? &record[m] : nullptr;
      switch (recordClass.members[m].type) {
        case MemberType::Int32:
          out.I32(v && std::holds_alternative<std::int32_t>(*v) ? std::get<std::int32_t>(*v) : 0);
          break;
        case MemberType::Single:
          out.F32(v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f);
          break;
        case MemberType::String:
          out.U8(kObjectString);
          // Each string gets its own id, even when its text is the same as an earlier one.
          out.I32(nextStringId++);
          out.Text(v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string());
          break;
      }
    }
  }
  out.U8(kMessageEnd);
  // The move is spelled out because a member of a local object is not moved from on return by
  // itself.
  return std::move(out.bytes);
}

std::optional<std::vector<Record>> ReadRecordList(std::string_view stream, const RecordClass& recordClass) {
  Parser parser(stream);
  if (!parser.Parse()) return std::nullopt;
  const auto list = FindList(parser);
  if (!list) return std::nullopt;
  const auto* array = std::get_if<ObjectArray>(list->items);
  // Elements beyond the list's size are ignored, but within it a null or an object of another
  // class makes the whole read fail.
  if (array == nullptr || list->size > array->elements.size()) return std::nullopt;
  std::vector<Record> records;
  records.reserve(list->size);
  for (std::size_t k = 0; k < list->size; ++k) {
    const auto* object = std::get_if<ClassObject>(parser.Find(array->elements[k]));
    if (object == nullptr || object->meta->name != recordClass.name) return std::nullopt;
    Record record;
    // The values come out in the order of `recordClass.members`, whatever order the stream has.
    for (const RecordMember& member : recordClass.members) {
      auto value = ReadMember(parser, *object, member);
      if (!value) return std::nullopt;
      record.push_back(std::move(*value));
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::string WriteIntList(const std::vector<std::int32_t>& values) {
  constexpr std::int32_t kArrayId = 2;
  Out out;
  out.Header();
  out.ListClass(kIntListName, kBinPrimitiveArray);
  // The element type of `_items`, then the types of `_size` and `_version`.
  out.U8(kInt32);
  out.U8(kInt32);
  out.U8(kInt32);
  const auto count = static_cast<std::int32_t>(values.size());
  out.U8(kMemberReference);
  out.I32(kArrayId);
  out.I32(count);
  out.I32(count);
  out.U8(kArraySinglePrimitive);
  out.I32(kArrayId);
  out.I32(count);
  out.U8(kInt32);
  for (std::int32_t v : values) out.I32(v);
  out.U8(kMessageEnd);
  return std::move(out.bytes);
}

std::optional<std::vector<std::int32_t>> ReadIntList(std::string_view stream) {
  Parser parser(stream);
  if (!parser.Parse()) return std::nullopt;
  const auto list = FindList(parser);
  if (!list) return std::nullopt;
  const auto* array = std::get_if<PrimitiveArray>(list->items);
  // The type is tested because an array of another type keeps no `ints`: an empty list of such a
  // type would otherwise pass for an empty Int32 list.
  if (array == nullptr || array->prim != kInt32 || list->size > array->ints.size()) return std::nullopt;
  // Copies just the used part: an array of 4 with a size of 3 gives the first 3 values.
  return std::vector<std::int32_t>(array->ints.begin(), array->ints.begin() + static_cast<std::ptrdiff_t>(list->size));
}

}  // namespace fh::engine
