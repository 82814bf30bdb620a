/*
 * Encodes a list of keyed property entries into bytes and decodes them back. Each entry is its
 * key's characters, a space, then a value whose layout is fixed by the type the key table gives
 * that key: integers and doubles as 8 little-endian bytes, singles and string lengths as 4,
 * booleans and enum values as one byte, colours as four bytes. The key "Value" is Boolean for a
 * check box and Integer otherwise, so both directions must be called with the same isCheckBox.
 * Unknown keys, wrong value types, short input and repeated keys raise PropertySetError naming the
 * key.
 */
#include "platform/PropertySet.h"

#include <cstring>
#include <map>

namespace {

// Built once on first call; the type here decides both how many bytes a value takes and which
// variant alternative it must hold.
const std::map<std::string, PropType>& keyTable() {
    using T = PropType;
    static const std::map<std::string, PropType> table = {
        {"Width", T::Integer}, {"Height", T::Integer}, {"MinWidth", T::Integer},
        {"MinHeight", T::Integer}, {"MaxWidth", T::Integer}, {"MaxHeight", T::Integer},
        {"Frame", T::Integer}, {"Title", T::String}, {"CloseButton", T::Boolean},
        {"Resizeable", T::Boolean}, {"MaximizeButton", T::Boolean},
        {"MinimizeButton", T::Boolean}, {"FullScreenButton", T::Boolean},
        {"Composite", T::Boolean}, {"MacProcID", T::Integer}, {"Placement", T::Integer},
        {"Visible", T::Boolean}, {"LiveResize", T::Boolean}, {"FullScreen", T::Boolean},
        {"HasBackColor", T::Boolean}, {"BackColor", T::Color}, {"MenuBarVisible", T::Boolean},
        {"Name", T::String}, {"Index", T::Integer}, {"Left", T::Integer}, {"Top", T::Integer},
        {"LockLeft", T::Boolean}, {"LockTop", T::Boolean}, {"LockRight", T::Boolean},
        {"LockBottom", T::Boolean}, {"TabPanelIndex", T::Integer}, {"TabIndex", T::Integer},
        {"TabStop", T::Boolean}, {"TabDefinition", T::String}, {"SmallTabs", T::Boolean},
        {"Value", T::IntegerOrBoolean}, {"HelpTag", T::String}, {"AutoDeactivate", T::Boolean},
        {"Enabled", T::Boolean}, {"Transparent", T::Boolean}, {"TextFont", T::String},
        {"TextSize", T::Single}, {"TextUnit", T::Enum}, {"Bold", T::Boolean},
        {"Italic", T::Boolean}, {"Underline", T::Boolean}, {"InitialParent", T::String},
        {"UseFocusRing", T::Boolean}, {"AcceptFocus", T::Boolean}, {"AcceptTabs", T::Boolean},
        {"DoubleBuffer", T::Boolean}, {"EraseBackground", T::Boolean}, {"Minimum", T::Integer},
        {"Maximum", T::Integer}, {"LineStep", T::Integer}, {"PageStep", T::Integer},
        {"LiveScroll", T::Boolean}, {"Text", T::String}, {"TextAlign", T::Integer},
        {"TextColor", T::Color}, {"Multiline", T::Boolean}, {"Selectable", T::Boolean},
        {"DataSource", T::String}, {"DataField", T::String}, {"InitialValue", T::String},
        {"ListIndex", T::Integer}, {"Caption", T::String}, {"State", T::Integer},
        {"Default", T::Boolean}, {"Cancel", T::Boolean}, {"ButtonStyle", T::Integer},
        {"Border", T::Boolean}, {"ScrollbarHorizontal", T::Boolean},
        {"ScrollbarVertical", T::Boolean}, {"Styled", T::Boolean}, {"Format", T::String},
        {"HideSelection", T::Boolean}, {"LineHeight", T::Double}, {"LineSpacing", T::Double},
        {"Mask", T::String}, {"ReadOnly", T::Boolean}, {"LimitText", T::Integer},
        {"Alignment", T::Integer}, {"AutomaticallyCheckSpelling", T::Boolean},
    };
    return table;
}

template <typename U>
void putLE(QByteArray& out, U v) {
    // Least significant byte first: putLE<std::uint32_t>(out, 5) appends 05 00 00 00. Widening to
    // 64 bits before shifting keeps every shift below the operand's width.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        out.append(static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

template <typename U>
U getLE(const QByteArray& in, qsizetype pos) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    return static_cast<U>(v);
}

const char* typeName(PropType t) {
    switch (t) {
        case PropType::Integer: return "Integer";
        case PropType::Boolean: return "Boolean";
        case PropType::String: return "String";
        case PropType::Color: return "Color";
        case PropType::Single: return "Single";
        case PropType::Double: return "Double";
        case PropType::Enum: return "Enumeration byte";
        // "Value" reports as Integer when this is reached.
        case PropType::IntegerOrBoolean: return "Integer";
    }
    return "?";
}

template <typename T>
const T& valueOf(const PropEntry& e, PropType t) {
    // An entry whose variant holds another alternative throws; "Width" holding a bool gives "value
    // is not of type Integer".
    if (auto* v = std::get_if<T>(&e.value)) return *v;
    throw PropertySetError(e.key, std::string("value is not of type ") + typeName(t));
}

}  // namespace

std::int64_t IntegerValue(const PropEntry& e) { return valueOf<std::int64_t>(e, PropType::Integer); }
bool BooleanValue(const PropEntry& e) { return valueOf<bool>(e, PropType::Boolean); }
String StringValue(const PropEntry& e) { return QString::fromStdString(valueOf<std::string>(e, PropType::String)); }
Color ColorValue(const PropEntry& e) { return valueOf<Color>(e, PropType::Color); }
float SingleValue(const PropEntry& e) { return valueOf<Single>(e, PropType::Single).v; }

PropType KeyType(const std::string& key, bool isCheckBox) {
    auto it = keyTable().find(key);
    if (it == keyTable().end()) throw PropertySetError(key, "unknown property key");
    // Only "Value" has this type.
    if (it->second == PropType::IntegerOrBoolean)
        return isCheckBox ? PropType::Boolean : PropType::Integer;
    return it->second;
}

QByteArray EncodePropertySet(const PropList& entries, bool isCheckBox) {
    QByteArray out;
    for (const PropEntry& e : entries) {
        PropType t = KeyType(e.key, isCheckBox);
        out.append(e.key.c_str());
        out.append(' ');
        switch (t) {
            case PropType::Integer:
                // The signed value is stored as its two's-complement bits: -1 becomes eight 0xFF
                // bytes, and decoding casts them back to -1.
                putLE<std::uint64_t>(out, static_cast<std::uint64_t>(valueOf<std::int64_t>(e, t)));
                break;
            case PropType::Boolean:
                out.append(static_cast<char>(valueOf<bool>(e, t) ? 1 : 0));
                break;
            case PropType::String: {
                const std::string& v = valueOf<std::string>(e, t);
                // The length counts bytes of the std::string, not characters, and is written as 32
                // bits.
                putLE<std::uint32_t>(out, static_cast<std::uint32_t>(v.size()));
                out.append(v.data(), static_cast<qsizetype>(v.size()));
                break;
            }
            case PropType::Color: {
                const Color& v = valueOf<Color>(e, t);
                // Stored in blue, green, red, alpha order; the decoder reads the same order back.
                out.append(static_cast<char>(v.Blue));
                out.append(static_cast<char>(v.Green));
                out.append(static_cast<char>(v.Red));
                out.append(static_cast<char>(v.Alpha));
                break;
            }
            case PropType::Single: {
                std::uint32_t bits;
                // The float's bit pattern is copied unchanged, so NaN and negative zero keep their
                // exact bits.
                std::memcpy(&bits, &valueOf<Single>(e, t).v, 4);
                putLE<std::uint32_t>(out, bits);
                break;
            }
            case PropType::Double: {
                std::uint64_t bits;
                std::memcpy(&bits, &valueOf<double>(e, t), 8);
                putLE<std::uint64_t>(out, bits);
                break;
            }
            case PropType::Enum:
                out.append(static_cast<char>(valueOf<EnumByte>(e, t).v));
                break;
            case PropType::IntegerOrBoolean: break;  // resolved by KeyType
        }
    }
    return out;
}

PropList DecodePropertySet(const QByteArray& bytes, bool isCheckBox) {
    PropList out;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n) {
        qsizetype blank = bytes.indexOf(' ', pos);
        std::string key = blank < 0 ? bytes.mid(pos).toStdString()
                                    : bytes.mid(pos, blank - pos).toStdString();
        // With no space left, the remaining bytes are named as the key in the error.
        if (blank < 0) throw PropertySetError(key, "entry cut short before its value");
        // Only ASCII letters are allowed; an empty key passes this loop but then fails in KeyType
        // as unknown.
        for (char c : key)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                throw PropertySetError(key, "malformed property key");
        PropType t = KeyType(key, isCheckBox);
        pos = blank + 1;
        // Throws when fewer than w bytes remain from pos, so every read below stays inside the
        // array.
        auto need = [&](qsizetype w) {
            if (n - pos < w) throw PropertySetError(key, "value cut short");
        };
        PropValue v;
        switch (t) {
            case PropType::Integer:
                need(8);
                v = static_cast<std::int64_t>(getLE<std::uint64_t>(bytes, pos));
                pos += 8;
                break;
            case PropType::Boolean:
                need(1);
                v = bytes[pos] != 0;
                pos += 1;
                break;
            case PropType::String: {
                need(4);
                std::uint32_t len = getLE<std::uint32_t>(bytes, pos);
                pos += 4;
                // A length field larger than the bytes left, e.g. 5 with only 3 remaining, throws
                // before anything is copied.
                need(static_cast<qsizetype>(len));
                v = bytes.mid(pos, len).toStdString();
                pos += len;
                break;
            }
            case PropType::Color: {
                need(4);
                Color c;
                c.Blue = static_cast<std::uint8_t>(bytes[pos]);
                c.Green = static_cast<std::uint8_t>(bytes[pos + 1]);
                c.Red = static_cast<std::uint8_t>(bytes[pos + 2]);
                c.Alpha = static_cast<std::uint8_t>(bytes[pos + 3]);
                v = c;
                pos += 4;
                break;
            }
            case PropType::Single: {
                need(4);
                std::uint32_t bits = getLE<std::uint32_t>(bytes, pos);
                float f;
                std::memcpy(&f, &bits, 4);
                v = Single{f};
                pos += 4;
                break;
            }
            case PropType::Double: {
                need(8);
                std::uint64_t bits = getLE<std::uint64_t>(bytes, pos);
                double d;
                std::memcpy(&d, &bits, 8);
                v = d;
                pos += 8;
                break;
            }
            case PropType::Enum:
                need(1);
                v = EnumByte{static_cast<std::uint8_t>(bytes[pos])};
                pos += 1;
                break;
            case PropType::IntegerOrBoolean: break;
        }
        // Checked only once the value has been read, so a repeated key whose value is also short
        // reports the short value.
        for (const PropEntry& prev : out)
            if (prev.key == key) throw PropertySetError(key, "key occurs twice");
        out.push_back({key, v});
    }
    return out;
}
