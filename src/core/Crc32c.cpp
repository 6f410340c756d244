/*
 * Computes CRC-32C starting from all ones and inverting the result. On x86-64, a processor check
 * made once at start-up chooses the SSE4.2 crc32 instruction; otherwise, and on other processors,
 * a 256-entry table built at compile time is used byte by byte. Both give the same value.
 */
#include "Crc32c.h"

#include <array>
#include <cstring>

namespace {

constexpr quint32 polynomial = 0x82f63b78; // reflected

// Each entry is the CRC of one byte value after eight single-bit steps with the reflected
// polynomial.
constexpr std::array<quint32, 256> table = [] {
    std::array<quint32, 256> entries{};
    for (quint32 byte = 0; byte < 256; ++byte) {
        quint32 crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? polynomial : 0);
        entries[byte] = crc;
    }
    return entries;
}();

quint32 byTable(quint32 crc, const uchar *data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) quint32 byInstruction(quint32 crc, const uchar *data,
                                                        qsizetype size)
{
    quint64 wide = crc;
    // Eight bytes per instruction; memcpy reads a possibly unaligned word. The remaining zero to
    // seven bytes go one at a time.
    for (; size >= 8; data += 8, size -= 8) {
        quint64 word;
        std::memcpy(&word, data, sizeof word);
        wide = __builtin_ia32_crc32di(wide, word);
    }
    crc = quint32(wide);
    for (; size > 0; ++data, --size)
        crc = __builtin_ia32_crc32qi(crc, *data);
    return crc;
}

// Evaluated once during static initialisation, before Crc32c::of can be called.
const bool hasInstruction = __builtin_cpu_supports("sse4.2");
#endif

} // namespace

namespace Crc32c {

quint32 of(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
#if defined(__x86_64__)
    if (hasInstruction)
        return ~byInstruction(~0u, data, bytes.size());
#endif
    return ~byTable(~0u, data, bytes.size());
}

} // namespace Crc32c
