// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/text_codec.h"

#include <QStringDecoder>

#include <array>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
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

namespace {

// The first byte of 0x80..0xFF, or the size: eight bytes at a time, as every
// line of a Windows-1252 list is looked at before it is decoded.
qsizetype firstNonAscii(QByteArrayView bytes)
{
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return i;
    }
    return size;
}

} // namespace

bool readsAsUtf8(QByteArrayView line)
{
    qsizetype i = firstNonAscii(line);
    const qsizetype size = line.size();
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    bool letter = false;
    while (i < size) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The second byte's range also rules out overlong forms, surrogates
        // and code points past U+10FFFF, as Qt's decoder does.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (size - i < length)
            return false;
        char32_t c = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const unsigned char next = p[i + k];
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        letter = letter || QChar::isLetter(c);
        i += length;
    }
    return letter;
}

QString decodeListBytes(QByteArrayView bytes)
{
    const ListBytes text = listBytes(bytes);
    if (text.encoding == ListEncoding::Utf8 || firstNonAscii(text.text) == text.text.size())
        return decodeAs(text.encoding, text.text);
    // Line by line: a CR before the LF is ASCII and decides nothing.
    QString out;
    out.reserve(text.text.size());
    for (qsizetype start = 0;;) {
        const qsizetype lf = findChar(text.text, u'\n', start);
        const qsizetype end = lf < 0 ? text.text.size() : lf;
        out += decodeLine(ListEncoding::Windows1252, text.text.sliced(start, end - start));
        if (lf < 0)
            break;
        out += u'\n';
        start = lf + 1;
    }
    return out;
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

QString storableText(const QString& line)
{
    const EncodedText encoded = encodeAs(ListEncoding::Windows1252, line);
    if (!encoded.substituted && firstNonAscii(encoded.bytes) == encoded.bytes.size())
        return line;
    return decodeLine(ListEncoding::Windows1252, encoded.bytes);
}

EncodedText encodeAs(ListEncoding encoding, QStringView line)
{
    if (encoding == ListEncoding::Utf8)
        return EncodedText{line.toUtf8(), false};
    EncodedText encoded = encodeWindows1252(line);
    if (!readsAsUtf8(encoded.bytes))
        return encoded;
    // A text that looks like UTF-8 read as Windows-1252 would come back as
    // something else; UTF-8 brings it back when the text holds a letter.
    QByteArray utf8 = line.toUtf8();
    if (!readsAsUtf8(utf8)) {
        encoded.substituted = true; // neither form reads back as this text ("\u00D7" and a sign)
        return encoded;
    }
    const bool same = decodeAs(ListEncoding::Utf8, utf8) == line;
    return EncodedText{std::move(utf8), !same};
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

#if defined(__x86_64__) && defined(__GNUC__)
#define VELOMIRA_AVX2_LINE_FEEDS 1
// The same count as below, 32 bytes at a time, on a processor that has AVX2
// (nearly every one since 2013); from `from` on, which is at least 1.
__attribute__((target("avx2,popcnt"))) LineFeeds countLineFeedsAvx2(const char* data, qsizetype size, qsizetype& from)
{
    LineFeeds out;
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    qsizetype i = from;
    for (; i + 32 <= size; i += 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i - 1));
        const auto lfs = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block, lf)));
        const auto crs = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(before, cr)));
        out.total += __builtin_popcount(lfs);
        out.bare += __builtin_popcount(lfs & ~crs);
    }
    from = i;
    return out;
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
#if defined(VELOMIRA_AVX2_LINE_FEEDS)
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    if (avx2) {
        const LineFeeds wide = countLineFeedsAvx2(data, size, i);
        out.total += wide.total;
        out.bare += wide.bare;
    }
#endif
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
