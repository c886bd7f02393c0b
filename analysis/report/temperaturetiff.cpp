#include "temperaturetiff.h"

#include "atomicfilewriter.h"

#include <QDataStream>

namespace {

enum FieldType : quint16 { Short = 3, Long = 4 };

struct Entry
{
    quint16 tag;
    FieldType type;
    quint32 value;
};

} // namespace

QByteArray TemperatureTiff::encode(const QVector<double> &values, int width, int height)
{
    if (width <= 0 || height <= 0 || values.size() != width * height)
        return QByteArray();
    const quint32 dataBytes = quint32(values.size()) * 4;
    // Header, then the directory, then the strip (on a 4-byte boundary).
    constexpr int EntryCount = 11;
    constexpr quint32 DirectoryOffset = 8;
    constexpr quint32 DataOffset = (DirectoryOffset + 2 + EntryCount * 12 + 4 + 3) / 4 * 4;
    // In ascending tag order, as the format requires.
    const Entry entries[EntryCount] = {
        {256, Long, quint32(width)},   // ImageWidth
        {257, Long, quint32(height)},  // ImageLength
        {258, Short, 32},              // BitsPerSample
        {259, Short, 1},               // Compression: none
        {262, Short, 1},               // PhotometricInterpretation: black is zero
        {273, Long, DataOffset},       // StripOffsets
        {277, Short, 1},               // SamplesPerPixel
        {278, Long, quint32(height)},  // RowsPerStrip
        {279, Long, dataBytes},        // StripByteCounts
        {284, Short, 1},               // PlanarConfiguration: contiguous
        {339, Short, 3},               // SampleFormat: IEEE floating point
    };

    QByteArray bytes;
    bytes.reserve(int(DataOffset + dataBytes));
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData("II", 2);
    out << quint16(42) << DirectoryOffset;
    out << quint16(EntryCount);
    for (const Entry &e : entries) {
        out << e.tag << quint16(e.type) << quint32(1);
        // A SHORT sits in the first two bytes of the value field.
        if (e.type == Short)
            out << quint16(e.value) << quint16(0);
        else
            out << e.value;
    }
    out << quint32(0); // no next directory
    while (quint32(bytes.size()) < DataOffset)
        out << quint8(0);
    for (double v : values)
        out << float(v);
    return bytes;
}

bool TemperatureTiff::write(const QString &path, const QVector<double> &values, int width, int height,
                            QString *error)
{
    const QByteArray bytes = encode(values, width, height);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("no frame of %1 x %2 values").arg(width).arg(height);
        return false;
    }
    return AtomicFileWriter::writeFile(path, bytes, error);
}
