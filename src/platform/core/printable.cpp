#include "platform/core/printable.hpp"

#include <fmt/format.h>

#include <array>

namespace flourfling {
namespace {

constexpr unsigned char delete_ = 0x7f;

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0U) == 0x80;
}

/// How many bytes the UTF-8 character that starts `text` takes, or 0 if it starts none. Its
/// code point is put in `point`.
std::size_t characterAt(std::string_view text, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1fU;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0fU;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07U;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t at = 1; at < length; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!isContinuation(byte)) {
            return 0;
        }
        point = (point << 6U) | (byte & 0x3fU);
    }
    // Overlong forms, surrogates and points past Unicode's last are no characters.
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = point >= 0xd800 && point <= 0xdfff;
    return point >= smallest[length] && point <= 0x10ffff && !isSurrogate ? length : 0;
}

/// A character as it is shown: itself, or an escape for the controls that a terminal acts on,
/// the C1 set among them.
std::string shown(std::string_view character, char32_t point) {
    switch (point) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (point < 0x20 || point == delete_) {
        return fmt::format("\\x{:02x}", static_cast<unsigned>(point));
    }
    if (point >= 0x80 && point < 0xa0) {
        return fmt::format("\\u{:04x}", static_cast<unsigned>(point));
    }
    return std::string(character);
}

} // namespace

std::string printable(std::string_view text, std::size_t longest) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == longest) {
            return out + "…";
        }
        char32_t point = 0;
        if (const std::size_t length = characterAt(text.substr(at), point); length > 0) {
            out += shown(text.substr(at, length), point);
            at += length;
        } else {
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at]));
            ++at;
        }
    }
    return out;
}

} // namespace flourfling
