#include "model/task_id_text.h"

#include "model/json_writer.h"

#include <array>

namespace wendle {
namespace {

// 0 to 15 for a hexadecimal digit, 16 for any other byte.
constexpr std::array<quint8, 256> makeHexTable() {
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

// Where each of the 16 bytes starts in the text.
constexpr int byteStarts[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

} // namespace

QByteArray taskIdText(const TaskId& id) {
    JsonWriter writer;
    writer.taskId(id);
    const QByteArray quoted = writer.take();
    return quoted.mid(1, quoted.size() - 2);
}

std::optional<TaskId> taskIdFromText(QByteArrayView text) {
    if (text.size() != 36)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    if (p[8] != '-' || p[13] != '-' || p[18] != '-' || p[23] != '-')
        return std::nullopt;
    uchar bytes[16];
    quint8 invalid = 0;
    for (int i = 0; i < 16; ++i) {
        const quint8 high = hexTable[p[byteStarts[i]]];
        const quint8 low = hexTable[p[byteStarts[i] + 1]];
        invalid |= high | low;
        bytes[i] = uchar((high << 4) | (low & 0xF));
    }
    if (invalid & 16)
        return std::nullopt;
    return TaskId(uint(bytes[0]) << 24 | uint(bytes[1]) << 16 | uint(bytes[2]) << 8 | bytes[3],
                  ushort(bytes[4] << 8 | bytes[5]), ushort(bytes[6] << 8 | bytes[7]), bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
}

} // namespace wendle
