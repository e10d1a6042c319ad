#include "platform/graphics/deflate_blocks.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace flourfling {
namespace {

constexpr unsigned longestCode = 15;
constexpr unsigned endOfBlock = 256;
constexpr unsigned lastLengthSymbol = 285;
constexpr unsigned lastDistanceSymbol = 29;
constexpr std::size_t literalLengthSymbols = 288;
constexpr std::size_t distanceSymbols = 32;

enum class BlockType : std::uint8_t { stored, fixed, dynamic };

/// Deflate's bits, least significant first, with no reading past the end.
class Bits {
public:
    explicit Bits(std::string_view bytes) : bytes_(bytes) {}

    /// At least the next `longestCode` bits, as far as there are any; zeros beyond the end.
    [[nodiscard]] std::uint32_t peek() const {
        const std::size_t byte = position_ / 8;
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4 && byte + i < bytes_.size(); ++i) {
            word |= std::uint32_t{static_cast<unsigned char>(bytes_[byte + i])} << (8 * i);
        }
        return word >> (position_ % 8);
    }

    [[nodiscard]] std::size_t left() const { return bytes_.size() * 8 - position_; }

    bool skip(std::size_t count) {
        if (count > left()) {
            return false;
        }
        position_ += count;
        return true;
    }

    std::optional<std::uint32_t> take(unsigned count) {
        const std::uint32_t value = peek() & ((1U << count) - 1);
        return skip(count) ? std::optional(value) : std::nullopt;
    }

    void toByte() { position_ = (position_ + 7) / 8 * 8; }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

/// A canonical Huffman code as a table from the next `longest` bits, each entry a symbol and its
/// code's length; zero where no code lies, as an incomplete code leaves.
class Code {
public:
    /// False for lengths that oversubscribe the code.
    bool build(std::span<const std::uint8_t> lengths) {
        std::array<unsigned, longestCode + 1> counts{};
        for (const std::uint8_t length : lengths) {
            ++counts[length];
        }
        counts[0] = 0;
        int room = 1;
        longest_ = 1;
        for (unsigned length = 1; length <= longestCode; ++length) {
            room = room * 2 - static_cast<int>(counts[length]);
            if (room < 0) {
                return false;
            }
            longest_ = counts[length] > 0 ? length : longest_;
        }
        std::array<unsigned, longestCode + 1> next{};
        for (unsigned length = 1, code = 0; length <= longestCode; ++length) {
            code = (code + counts[length - 1]) << 1U;
            next[length] = code;
        }
        entries_.assign(std::size_t{1} << longest_, 0);
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            const unsigned length = lengths[symbol];
            if (length == 0) {
                continue;
            }
            // Codes are sent from their top bit down, so the table is indexed by them reversed.
            unsigned reversed = 0;
            for (unsigned bit = 0, code = next[length]++; bit < length; ++bit) {
                reversed = reversed << 1U | (code >> bit & 1U);
            }
            for (std::size_t at = reversed; at < entries_.size(); at += std::size_t{1} << length) {
                entries_[at] = static_cast<std::uint16_t>(symbol << 4U | length);
            }
        }
        return true;
    }

    std::optional<unsigned> decode(Bits& bits) const {
        const std::uint16_t entry = entries_[bits.peek() & ((1U << longest_) - 1)];
        const unsigned length = entry & 0xFU;
        if (length == 0 || !bits.skip(length)) {
            return std::nullopt;
        }
        return entry >> 4U;
    }

private:
    std::vector<std::uint16_t> entries_;
    unsigned longest_ = 1;
};

struct Codes {
    Code literalsAndLengths;
    Code distances;
};

bool buildFixed(Codes& codes) {
    std::array<std::uint8_t, literalLengthSymbols> lengths{};
    std::fill(lengths.begin(), lengths.begin() + 144, 8);
    std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
    std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
    std::fill(lengths.begin() + 280, lengths.end(), 8);
    std::array<std::uint8_t, distanceSymbols> distances{};
    distances.fill(5);
    return codes.literalsAndLengths.build(lengths) && codes.distances.build(distances);
}

/// The code lengths at the start of a dynamic block, themselves in a Huffman code.
bool buildDynamic(Bits& bits, Codes& codes) {
    constexpr unsigned mostLiteralLengths = 286;
    constexpr unsigned mostDistances = 30;
    constexpr std::array<std::uint8_t, 19> lengthOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
    constexpr unsigned repeatLast = 16;
    constexpr unsigned fewZeros = 17;
    const std::optional literalLengths = bits.take(5);
    const std::optional distances = bits.take(5);
    const std::optional lengthCodes = bits.take(4);
    if (!literalLengths || !distances || !lengthCodes || *literalLengths + 257 > mostLiteralLengths ||
        *distances + 1 > mostDistances) {
        return false;
    }
    std::array<std::uint8_t, lengthOrder.size()> lengthLengths{};
    for (unsigned i = 0; i < *lengthCodes + 4; ++i) {
        const std::optional length = bits.take(3);
        if (!length) {
            return false;
        }
        lengthLengths[lengthOrder[i]] = static_cast<std::uint8_t>(*length);
    }
    Code lengthCode;
    if (!lengthCode.build(lengthLengths)) {
        return false;
    }
    const std::size_t literalCount = *literalLengths + 257;
    std::vector<std::uint8_t> lengths(literalCount + *distances + 1);
    for (std::size_t at = 0; at < lengths.size();) {
        const std::optional symbol = lengthCode.decode(bits);
        if (!symbol) {
            return false;
        }
        if (*symbol < repeatLast) {
            lengths[at++] = static_cast<std::uint8_t>(*symbol);
            continue;
        }
        // 16 repeats the last length 3 to 6 times; 17 and 18 give 3 to 10 and 11 to 138 zeros.
        const bool last = *symbol == repeatLast;
        const bool few = *symbol == fewZeros;
        const std::optional extra = bits.take(last ? 2 : few ? 3 : 7);
        const std::size_t count = (last || few ? 3 : 11) + extra.value_or(0);
        if (!extra || (last && at == 0) || at + count > lengths.size()) {
            return false;
        }
        const std::uint8_t value = last ? lengths[at - 1] : 0;
        std::fill_n(lengths.begin() + static_cast<std::ptrdiff_t>(at), count, value);
        at += count;
    }
    const std::span all(lengths);
    return lengths[endOfBlock] != 0 && codes.literalsAndLengths.build(all.first(literalCount)) &&
           codes.distances.build(all.subspan(literalCount));
}

/// Passes over a Huffman block's symbols up to its end, checking only that each can be decoded.
bool skipSymbols(Bits& bits, const Codes& codes) {
    for (;;) {
        const std::optional symbol = codes.literalsAndLengths.decode(bits);
        if (!symbol || *symbol > lastLengthSymbol) {
            return false;
        }
        if (*symbol == endOfBlock) {
            return true;
        }
        if (*symbol < endOfBlock) {
            continue;
        }
        // Lengths 257 to 264 and 285 have no extra bits, and each four after 264 one more.
        const unsigned length = *symbol - endOfBlock - 1;
        const unsigned lengthExtra = length < 8 || *symbol == lastLengthSymbol ? 0 : length / 4 - 1;
        if (!bits.skip(lengthExtra)) {
            return false;
        }
        const std::optional distance = codes.distances.decode(bits);
        if (!distance || *distance > lastDistanceSymbol) {
            return false;
        }
        const unsigned distanceExtra = *distance < 4 ? 0 : *distance / 2 - 1;
        if (!bits.skip(distanceExtra)) {
            return false;
        }
    }
}

} // namespace

bool endsAtFullFlush(std::string_view deflated) {
    Bits bits(deflated);
    Codes codes;
    for (;;) {
        const std::optional final = bits.take(1);
        const std::optional type = bits.take(2);
        if (!type || *final != 0) {
            return false;
        }
        switch (static_cast<BlockType>(*type)) {
        case BlockType::stored: {
            bits.toByte();
            const std::optional length = bits.take(16);
            const std::optional check = bits.take(16);
            if (!check || (*length ^ *check) != 0xFFFF || !bits.skip(std::size_t{*length} * 8)) {
                return false;
            }
            if (*length == 0 && bits.left() == 0) {
                return true;
            }
            break;
        }
        case BlockType::fixed:
            if (!buildFixed(codes) || !skipSymbols(bits, codes)) {
                return false;
            }
            break;
        case BlockType::dynamic:
            if (!buildDynamic(bits, codes) || !skipSymbols(bits, codes)) {
                return false;
            }
            break;
        default:
            return false;
        }
    }
}

} // namespace flourfling
