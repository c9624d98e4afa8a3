#pragma once
// Windows-1252 text, decoded and encoded with our own table: Qt 6 only
// guarantees UTF and Latin-1 codecs, and a silent fallback to UTF-8 would
// corrupt every data file.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cp1252 {

// Every byte maps to one character; the five bytes that Windows-1252 leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 control of the same
// number, so that no byte is ever lost.
QString decode(QByteArrayView bytes);

// Characters outside Windows-1252 become '?'.
QByteArray encode(const QString& text);

// True when every character of text has a Windows-1252 byte.
bool encodable(const QString& text);

}  // namespace cp1252
