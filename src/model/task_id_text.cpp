/*
 * Converts task identifiers to text through JsonWriter, and back through a table lookup. Parsing
 * checks the length and hyphens first, then decodes the digit groups while gathering errors in one
 * byte that is tested once at the end.
 */
#include "model/task_id_text.h"

#include "model/json_writer.h"

#include <array>

namespace wendle {
namespace {

// 0 to 15 for a hexadecimal digit, 16 for any other byte.
constexpr std::array<quint8, 256> makeHexTable() {
    // 16 is the marker because its bit 4 is clear in all digit values 0 to 15, so it survives
    // being ORed with them.
    std::array<quint8, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9')
            table[c] = quint8(c - '0');
        else if (c >= 'a' && c <= 'f')
            table[c] = quint8(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            table[c] = quint8(c - 'A' + 10);
        else
            table[c] = 16;
    }
    return table;
}
constexpr std::array<quint8, 256> hexTable = makeHexTable();

// The value of digits hexadecimal digits at p; any other byte sets bit 4 of invalid.
template <int digits> quint64 hexGroup(const unsigned char* p, quint8& invalid) {
    quint64 value = 0;
    for (int i = 0; i < digits; ++i) {
        const quint8 digit = hexTable[p[i]];
        invalid |= digit;
        value = (value << 4) | (digit & 0xF);
    }
    return value;
}

} // namespace

QByteArray taskIdText(const TaskId& id) {
    JsonWriter writer;
    writer.taskId(id);
    const QByteArray quoted = writer.take();
    // Drops the quotes around the identifier: 38 bytes become 36.
    return quoted.mid(1, quoted.size() - 2);
}

std::optional<TaskId> taskIdFromText(QByteArrayView text) {
    // Must come first, as it keeps the fixed offsets below in bounds.
    if (text.size() != 36)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    if (p[8] != '-' || p[13] != '-' || p[18] != '-' || p[23] != '-')
        return std::nullopt;
    quint8 invalid = 0;
    const quint64 d1 = hexGroup<8>(p, invalid);
    const quint64 d2 = hexGroup<4>(p + 9, invalid);
    const quint64 d3 = hexGroup<4>(p + 14, invalid);
    const quint64 d4 = hexGroup<4>(p + 19, invalid);
    const quint64 d5 = hexGroup<12>(p + 24, invalid);
    // Valid digits ORed together can reach 15, so bit 4 is tested, not the whole byte.
    if (invalid & 16)
        return std::nullopt;
    // The casts keep the low eight bits: a d4 of 0xA1B2 gives 0xA1, then 0xB2.
    return TaskId(uint(d1), ushort(d2), ushort(d3), uchar(d4 >> 8), uchar(d4), uchar(d5 >> 40),
                  uchar(d5 >> 32), uchar(d5 >> 24), uchar(d5 >> 16), uchar(d5 >> 8), uchar(d5));
}

} // namespace wendle
