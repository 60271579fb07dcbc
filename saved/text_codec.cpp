// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/text_codec.h"

#include <QStringDecoder>

#include <array>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace saved {

namespace {

constexpr char Windows1252[] = "windows-1252";

} // namespace

namespace {

// The character of every byte, taken once from the ICU decoder. A plain
// look-up decodes a long list several times faster than the converter.
const std::array<char16_t, 256>& decodeTable()
{
    static const auto table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all;
        for (int b = 0; b <= 0xFF; ++b)
            all.append(char(b));
        const QString chars = QStringDecoder(Windows1252, QStringDecoder::Flag::Stateless).decode(all);
        Q_ASSERT(chars.size() == 0x100);
        for (int b = 0; b <= 0xFF; ++b)
            t[static_cast<size_t>(b)] = chars[b].unicode();
        return t;
    }();
    return table;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    const auto& table = decodeTable();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(text.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = table[src[i]];
    return text;
}

} // namespace

ListBytes listBytes(QByteArrayView bytes)
{
    constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(Utf8Mark))
        return {ListEncoding::Utf8, bytes.sliced(Utf8Mark.size())};
    return {ListEncoding::Windows1252, bytes};
}

QString decodeAs(ListEncoding encoding, QByteArrayView bytes)
{
    if (encoding == ListEncoding::Windows1252)
        return decodeWindows1252(bytes);
    // QString::fromUtf8 drops a mark at the start of what it is given, so a
    // line would lose one the whole file keeps; only the file's first mark is
    // not text, and that is gone already.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

QString decodeListBytes(QByteArrayView bytes)
{
    const ListBytes text = listBytes(bytes);
    return decodeAs(text.encoding, text.text);
}

namespace {

// The byte of each character of U+0080..U+FFFF that Windows-1252 holds, -1
// for the others. Taken from the ICU decoder, whose mapping round-trips all
// 256 bytes, so encoding is its exact inverse. The converter itself is not
// used for writing: for a character it cannot hold it writes the control
// byte 0x1A, or nothing at all for an ignorable one such as U+200B.
const std::array<qint16, 0x10000>& encodeTable()
{
    static const auto table = [] {
        auto t = std::make_unique<std::array<qint16, 0x10000>>();
        t->fill(-1);
        QByteArray high;
        for (int b = 0x80; b <= 0xFF; ++b)
            high.append(char(b));
        const QString chars = QStringDecoder(Windows1252, QStringDecoder::Flag::Stateless).decode(high);
        Q_ASSERT(chars.size() == 0x80);
        for (int i = 0; i < chars.size(); ++i)
            (*t)[chars[i].unicode()] = qint16(0x80 + i);
        return t;
    }();
    return *table;
}

} // namespace

EncodedText encodeWindows1252(QStringView text)
{
    const auto& table = encodeTable();
    EncodedText out;
    out.bytes.resize(text.size());
    char* dst = out.bytes.data();
    qsizetype n = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            dst[n++] = char(c);
            continue;
        }
        const qint16 byte = table[c];
        if (byte >= 0) {
            dst[n++] = char(byte);
            continue;
        }
        // A surrogate pair is one character, so one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
        dst[n++] = '?';
        out.substituted = true;
    }
    out.bytes.truncate(n);
    return out;
}

QString storableText(const QString& text)
{
    EncodedText encoded = encodeWindows1252(text);
    if (!encoded.substituted)
        return text;
    return decodeWindows1252(encoded.bytes);
}

EncodedText encodeAs(ListEncoding encoding, QStringView text)
{
    if (encoding == ListEncoding::Windows1252)
        return encodeWindows1252(text);
    return EncodedText{text.toUtf8(), false};
}

QString unstorableCharacters(ListEncoding encoding, QStringView text)
{
    QString out;
    if (encoding == ListEncoding::Utf8)
        return out;
    const auto& table = encodeTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || table[c] >= 0)
            continue;
        QString character(text[i]);
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character += text[++i];
        if (!out.contains(character))
            out += character;
    }
    return out;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString joinLines(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

namespace {

#if defined(__SSE2__)
qint64 sumOfBytes(__m128i counts)
{
    alignas(16) quint64 halves[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(halves), _mm_sad_epu8(counts, _mm_setzero_si128()));
    return qint64(halves[0] + halves[1]);
}
#endif

} // namespace

LineFeeds countLineFeeds(QByteArrayView bytes)
{
    LineFeeds out;
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    auto countOne = [&](qsizetype at) {
        if (data[at] == '\n') {
            ++out.total;
            out.bare += at == 0 || data[at - 1] != '\r' ? 1 : 0;
        }
    };
#if defined(__SSE2__)
    // Each byte of a block is compared with its predecessor loaded one byte
    // earlier, so the scan starts at 1; the matches are summed per byte lane
    // and folded before a lane can overflow.
    if (size > 0)
        countOne(i++);
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    while (i + 16 <= size) {
        __m128i totals = _mm_setzero_si128();
        __m128i bares = _mm_setzero_si128();
        for (int round = 0; round < 255 && i + 16 <= size; ++round, i += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - 1));
            const __m128i lfs = _mm_cmpeq_epi8(block, lf);
            totals = _mm_sub_epi8(totals, lfs);
            bares = _mm_sub_epi8(bares, _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), lfs));
        }
        out.total += sumOfBytes(totals);
        out.bare += sumOfBytes(bares);
    }
#endif
    for (; i < size; ++i)
        countOne(i);
    return out;
}

} // namespace saved
