// SPDX-License-Identifier: GPL-3.0-or-later
// Any line a hand-edited list may hold goes through every reading rule.
#include "fuzz/check.h"
#include "saved/list_lines.h"
#include "saved/reading_rules.h"
#include "saved/text_codec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = saved::decodeListBytes(QByteArrayView(data, static_cast<qsizetype>(size)));
    saved::forEachLine(text, [](QStringView line) {
        const auto code = saved::parseCardCode(line);
        if (code.ok()) {
            FUZZ_CHECK(code->deckIndex >= 0 && code->deckIndex <= 6);
            for (int card : code->cards)
                FUZZ_CHECK(card >= 1 && card <= 36);
        }
        FUZZ_CHECK((line.size() < saved::CardCodeLength) == (code.error() == saved::CardCodeError::TooShort));

        const int deck = saved::deckOfLine(line);
        FUZZ_CHECK(deck >= -1 && deck <= 6);
        FUZZ_CHECK(saved::isFirstDeckLine(line) == (deck == 0));
        // The history window looks for the tag in the file's bytes, in either encoding.
        FUZZ_CHECK(saved::deckOfLine(QByteArrayView(saved::encodeWindows1252(line).bytes)) == deck);
        FUZZ_CHECK(saved::deckOfLine(QByteArrayView(line.toUtf8())) == deck);

        const saved::CardSet cards = saved::cardsInLine(line);
        FUZZ_CHECK((cards & ~((saved::CardSet{1} << 37) - 2)) == 0); // only bits 1..36

        FUZZ_CHECK(saved::yearOfLine(line).size() <= 2);

        // Putting a line's own remark back keeps the fixed head and tail.
        const auto remark = saved::remarkOfLine(line);
        const auto replaced = saved::replaceRemark(line, *remark);
        FUZZ_CHECK(remark.ok() == replaced.ok());
        FUZZ_CHECK(remark.ok() == (line.size() >= saved::LineFrameLength));
        if (replaced.ok()) {
            FUZZ_CHECK(QStringView(*replaced).startsWith(line.first(11)));
            FUZZ_CHECK(QStringView(*replaced).endsWith(line.last(14)));
            FUZZ_CHECK(!replaced->contains(u'\n'));
        }

        const QByteArray file = "\xEF\xBB\xBF" + saved::joinLines({line.toString(), QStringLiteral("x"), line.toString()}).toUtf8();
        const saved::ListLines twice = saved::ListLines::fromFileBytes(file);
        FUZZ_CHECK(twice.lastRowWithBytes(line.toUtf8()) == 2 || line == u"x");
    });
    return 0;
}
