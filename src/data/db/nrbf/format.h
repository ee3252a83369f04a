#pragma once

#include <cstdint>
#include <string_view>

// The numbers and names of the published [MS-NRBF] stream format, in which every saved record is stored.
namespace tarnwick::nrbf {

enum class RecordType : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  Array = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayType : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

// A string's length is written seven bits at a time; the top bit of each byte says that another follows.
constexpr int kLengthBits = 7;
constexpr uint8_t kLengthContinues = 0x80;

// The two top bits of a date say which time zone it is in; the others are its ticks.
constexpr uint64_t kDateTicksMask = (uint64_t{1} << 62) - 1;

constexpr std::string_view kGameLibrary = "HotUpdate, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The size in bytes of a primitive; 0 for those whose size varies and for numbers that name none.
constexpr int FixedSize(PrimitiveType type) {
  using enum PrimitiveType;
  switch (type) {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: return 8;
    default: return 0;
  }
}

}  // namespace tarnwick::nrbf
