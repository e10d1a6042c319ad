#include "platform/graphics/deflate_blocks.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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

    /// The next 56 bits or more, as far as there are any; zeros beyond the end.
    std::uint64_t peek() {
        constexpr unsigned fullBuffer = 56;
        if (held_ < fullBuffer && next_ + sizeof(buffer_) <= bytes_.size()) {
            // Eight bytes at once; those that do not fit are loaded again next time.
            std::uint64_t word = 0;
            for (std::size_t i = 0; i < sizeof(word); ++i) {
                word |= std::uint64_t{static_cast<unsigned char>(bytes_[next_ + i])} << (8 * i);
            }
            buffer_ |= word << held_;
            next_ += (fullBuffer + 7 - held_) / 8;
            held_ |= fullBuffer;
        }
        while (held_ < fullBuffer && next_ < bytes_.size()) {
            buffer_ |= std::uint64_t{static_cast<unsigned char>(bytes_[next_++])} << held_;
            held_ += 8;
        }
        return buffer_;
    }

    [[nodiscard]] std::size_t left() const { return held_ + (bytes_.size() - next_) * 8; }

    bool skip(std::size_t count) {
        if (count < held_) {
            buffer_ >>= count;
            held_ -= static_cast<unsigned>(count);
            return true;
        }
        peek();
        if (count > left()) {
            return false;
        }
        if (count < held_) {
            buffer_ >>= count;
            held_ -= static_cast<unsigned>(count);
            return true;
        }
        // Only a stored block's bytes reach past what is held, which is then whole bytes.
        next_ += (count - held_) / 8;
        buffer_ = 0;
        held_ = 0;
        return true;
    }

    std::optional<std::uint32_t> take(unsigned count) {
        const auto value = static_cast<std::uint32_t>(peek() & ((1U << count) - 1));
        return skip(count) ? std::optional(value) : std::nullopt;
    }

    void toByte() { skip(held_ % 8); }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    std::uint64_t buffer_ = 0;
    unsigned held_ = 0;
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

    /// The symbol at the start of `bits` and its code's length, which is zero for no code.
    [[nodiscard]] std::pair<unsigned, unsigned> look(std::uint64_t bits) const {
        const std::uint16_t entry = entries_[bits & ((1U << longest_) - 1)];
        return {entry >> 4U, entry & 0xFU};
    }

    std::optional<unsigned> decode(Bits& bits) const {
        const auto [symbol, length] = look(bits.peek());
        if (length == 0 || !bits.skip(length)) {
            return std::nullopt;
        }
        return symbol;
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

/// The code in which a dynamic block gives its codes' lengths.
bool readLengthCode(Bits& bits, unsigned count, Code& lengthCode) {
    constexpr std::array<std::uint8_t, 19> lengthOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, lengthOrder.size()> lengthLengths{};
    for (unsigned i = 0; i < count; ++i) {
        const std::optional length = bits.take(3);
        if (!length) {
            return false;
        }
        lengthLengths[lengthOrder[i]] = static_cast<std::uint8_t>(*length);
    }
    return lengthCode.build(lengthLengths);
}

/// Fills `lengths` from a dynamic block's header.
bool readLengths(Bits& bits, const Code& lengthCode, std::span<std::uint8_t> lengths) {
    constexpr unsigned repeatLast = 16;
    constexpr unsigned fewZeros = 17;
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
        const unsigned extraBits = last ? 2 : (few ? 3 : 7);
        const std::optional extra = bits.take(extraBits);
        const std::size_t count = (last || few ? 3 : 11) + extra.value_or(0);
        if (!extra || (last && at == 0) || at + count > lengths.size()) {
            return false;
        }
        const std::uint8_t value = last ? lengths[at - 1] : 0;
        std::fill_n(lengths.begin() + static_cast<std::ptrdiff_t>(at), count, value);
        at += count;
    }
    return true;
}

/// The codes of a dynamic block, from its header, whose lengths are themselves in a Huffman code.
bool buildDynamic(Bits& bits, Codes& codes) {
    constexpr unsigned mostLiteralLengths = 286;
    constexpr unsigned mostDistances = 30;
    const std::optional literalLengths = bits.take(5);
    const std::optional distances = bits.take(5);
    const std::optional lengthCodes = bits.take(4);
    if (!literalLengths || !distances || !lengthCodes ||
        *literalLengths + 257 > mostLiteralLengths || *distances + 1 > mostDistances) {
        return false;
    }
    Code lengthCode;
    const std::size_t literalCount = *literalLengths + 257;
    std::vector<std::uint8_t> lengths(literalCount + *distances + 1);
    const std::span all(lengths);
    return readLengthCode(bits, *lengthCodes + 4, lengthCode) &&
           readLengths(bits, lengthCode, all) && lengths[endOfBlock] != 0 &&
           codes.literalsAndLengths.build(all.first(literalCount)) &&
           codes.distances.build(all.subspan(literalCount));
}

/// Passes over a Huffman block's symbols up to its end, checking only that each can be decoded.
/// A symbol takes 48 bits at most, with its extra bits and its distance's, so it is looked at all
/// from one filling of the bits and passed over at once.
bool skipSymbols(Bits& bits, const Codes& codes) {
    for (;;) {
        std::uint64_t word = bits.peek();
        const auto [symbol, length] = codes.literalsAndLengths.look(word);
        if (length == 0 || symbol > lastLengthSymbol) {
            return false;
        }
        unsigned used = length;
        if (symbol > endOfBlock) {
            // Lengths 257 to 264 and 285 have no extra bits, and each four after 264 one more.
            const unsigned index = symbol - endOfBlock - 1;
            used += index < 8 || symbol == lastLengthSymbol ? 0 : index / 4 - 1;
            word >>= used;
            const auto [distance, distanceLength] = codes.distances.look(word);
            if (distanceLength == 0 || distance > lastDistanceSymbol) {
                return false;
            }
            used += distanceLength + (distance < 4 ? 0 : distance / 2 - 1);
        }
        if (!bits.skip(used)) {
            return false;
        }
        if (symbol == endOfBlock) {
            return true;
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
