// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte of a Windows-1252 list must survive a load and a save, whether a
// line reads as Windows-1252 or as UTF-8, and any text must encode to one
// byte a character.
#include "fuzz/check.h"
#include "saved/text_codec.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        // Each line comes back to its bytes in the encoding it is read in.
        QStringList lines;
        for (const QByteArray& line : bytes.toByteArray().split('\n')) {
            const QString text = saved::decodeLine(saved::ListEncoding::Windows1252, line);
            if (saved::readsAsUtf8(line)) {
                FUZZ_CHECK(text.toUtf8() == line);
            } else {
                FUZZ_CHECK(text.size() == line.size());
                const saved::EncodedText back = saved::encodeWindows1252(text);
                FUZZ_CHECK(!back.substituted);
                FUZZ_CHECK(back.bytes == line);
            }
            lines.append(text);
        }
        FUZZ_CHECK(saved::decodeListBytes(bytes) == lines.join(u'\n'));
    }

    // The same bytes read as UTF-16 give arbitrary text, lone surrogates included.
    const QString any(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    const saved::EncodedText encoded = saved::encodeWindows1252(any);
    FUZZ_CHECK(encoded.bytes.size() <= any.size());
    FUZZ_CHECK(!encoded.bytes.contains('\0') || any.contains(QChar(0)));
    // A new line reads back as it was unless the encoder says it does not.
    const qsizetype lf = any.indexOf(u'\n');
    const QString line = QString(lf < 0 ? any : any.first(lf)).remove(u'\r');
    const saved::EncodedText stored = saved::encodeAs(saved::ListEncoding::Windows1252, line);
    const QString back = saved::decodeLine(saved::ListEncoding::Windows1252, stored.bytes);
    FUZZ_CHECK(stored.substituted || back == line);
    return 0;
}
