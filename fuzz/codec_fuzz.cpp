// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte of a Windows-1252 list must survive a load and a save, and any
// text must encode to one byte a character.
#include "fuzz/check.h"
#include "saved/text_codec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        const QString text = saved::decodeListBytes(bytes);
        FUZZ_CHECK(text.size() == bytes.size());
        const saved::EncodedText back = saved::encodeWindows1252(text);
        FUZZ_CHECK(!back.substituted);
        FUZZ_CHECK(back.bytes == bytes);
    }

    // The same bytes read as UTF-16 give arbitrary text, lone surrogates included.
    const QString any(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    const saved::EncodedText encoded = saved::encodeWindows1252(any);
    FUZZ_CHECK(encoded.bytes.size() <= any.size());
    FUZZ_CHECK(!encoded.bytes.contains('\0') || any.contains(QChar(0)));
    FUZZ_CHECK(saved::decodeListBytes(encoded.bytes) == saved::storableText(any) || encoded.bytes.startsWith("\xEF\xBB\xBF"));
    return 0;
}
