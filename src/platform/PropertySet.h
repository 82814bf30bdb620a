// Stored property sets: the design of one window or control as one byte
// string of entries "Key<blank><value>", the value untagged, its width given
// by the key's type (little-endian numbers, length-prefixed UTF-8 strings).
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A Single is kept apart from a Double so that the encoder knows its width.
struct Single {
    float v = 0;
    friend bool operator==(const Single&, const Single&) = default;
};

// An enumeration byte.
struct EnumByte {
    std::uint8_t v = 0;
    friend bool operator==(const EnumByte&, const EnumByte&) = default;
};

using PropValue = std::variant<std::int64_t, bool, std::string, Color, Single, double, EnumByte>;

enum class PropType { Integer, Boolean, String, Color, Single, Double, Enum, IntegerOrBoolean };

struct PropEntry {
    std::string key;
    PropValue value;
    friend bool operator==(const PropEntry&, const PropEntry&) = default;
};
using PropList = std::vector<PropEntry>;

// Raised for a set that is cut short, holds a key that is not in the key
// table, or a value of the wrong type for its key.
class PropertySetError : public std::runtime_error {
public:
    PropertySetError(const std::string& key, const std::string& what)
        : std::runtime_error(what + " (key \"" + key + "\")"), key_(key) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// The type of a key, or throws PropertySetError for an unknown key.
// `Value` is Boolean in a check box's set and Integer otherwise.
PropType KeyType(const std::string& key, bool isCheckBox);

// The entry's value as the type named; PropertySetError when it holds another.
std::int64_t IntegerValue(const PropEntry& e);
bool BooleanValue(const PropEntry& e);
String StringValue(const PropEntry& e);
Color ColorValue(const PropEntry& e);
float SingleValue(const PropEntry& e);

// Writes the entries in the order given.
QByteArray EncodePropertySet(const PropList& entries, bool isCheckBox);

// Reads every entry of a set, in stored order.
PropList DecodePropertySet(const QByteArray& bytes, bool isCheckBox);
