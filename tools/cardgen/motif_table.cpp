// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardgen/motif.h"

#include "catalogue/counts.h"

#include <QPainter>

#include <array>
#include <stdexcept>

namespace cardgen {

namespace {

using M = Motif;
using DeckMotifs = std::array<Motif, catalogue::CardCount>;

// Ruiter .. Kruis
constexpr DeckMotifs Lenormand{
    M::Rider,     M::Clover, M::Ship,   M::House,  M::Tree,  M::Cloud,     M::Snake,  M::Coffin, M::Bouquet,
    M::Scythe,    M::Rod,    M::Birds,  M::Child,  M::Fox,   M::Bear,      M::Star,   M::Stork,  M::Paw,
    M::Tower,     M::Garden, M::Mountain, M::Signpost, M::Mouse, M::Heart, M::Ring,   M::Book,   M::Letter,
    M::Man,       M::Woman,  M::Lily,   M::Sun,    M::Moon,  M::Key,       M::Fish,   M::Anchor, M::Cross,
};

// Mercurius .. H.v.Overvloed, from the name and the tarot name
constexpr DeckMotifs Isis{
    M::Caduceus, M::Sphinx,  M::Tear,      M::Squares,   M::Eye,    M::Rose,        M::Flag,   M::Volcano,
    M::Mountain, M::Wheel,   M::Scales,    M::Padlock,   M::Snowflake, M::Waves,    M::Pyramid, M::BarbedWire,
    M::Star,     M::Ship,    M::Horseshoe, M::Angel,     M::Fountain, M::Cloud,     M::Lightning, M::SpinningWheel,
    M::Janus,    M::AutumnLeaves, M::Reeds, M::Snowdrops, M::Mask,   M::Palms,       M::Wheat,  M::Birds,
    M::Geese,    M::Island,  M::Bouquet,   M::Cornucopia,
};

// Consultant .. Groot Water
constexpr DeckMotifs Kipper{
    M::Man,      M::Woman,   M::LinkedRings, M::Couple,  M::TopHat,    M::Fan,      M::Letter,   M::Mask,
    M::Cycle,    M::Suitcase, M::Coins,     M::Gem,     M::Crown,     M::RainCloud, M::Stairs,  M::Thought,
    M::Gift,     M::Child,   M::Lightning,  M::House,   M::Chair,     M::Sword,    M::Scales,   M::Sack,
    M::Trophy,   M::Clover,  M::Magnifier,  M::Hourglass, M::Padlock, M::Temple,   M::Bottle,   M::SunCloud,
    M::Tear,     M::Gear,    M::Signpost,   M::Waves,
};

// Echtgenoot .. Stabiliteit
constexpr DeckMotifs Zigeuner{
    M::Man,   M::Book,   M::Star,   M::Gift,      M::House,       M::Scales,   M::Mask,          M::Coins,
    M::Door,  M::Bird,   M::YinYang, M::Clover,   M::Tear,        M::Paw,      M::Coffin,        M::Suitcase,
    M::Bottle, M::Letter, M::Lightning, M::Cycle, M::Woman,       M::Crown,    M::Candle,        M::TopHat,
    M::LinkedRings, M::RainCloud, M::Sack, M::Wheel, M::Bell,     M::Bowl,     M::Web,           M::Heart,
    M::CrossedSwords, M::Eye, M::Child, M::Anchor,
};

// Zon .. Kluis
constexpr DeckMotifs Lorelei{
    M::Sun,   M::Moon,   M::House,  M::Keys,  M::Bottle, M::Bouquet, M::Scythe, M::Pig,    M::Fox,
    M::Children, M::Snake, M::Rider, M::Letter, M::Tiara, M::Crown, M::Lily, M::Stork, M::Ring,
    M::Hand,  M::Cloud,  M::Paw,    M::Anchor, M::Mouse, M::Rod,    M::Clover, M::Star,  M::Cat,
    M::Sword, M::Flame,  M::Heart,  M::HeartArrow, M::Lightning, M::Mirror, M::Train, M::Bride, M::Safe,
};

// Rentenier .. Vijand
constexpr DeckMotifs Petit{
    M::TopHat,    M::Sack,      M::Scales,   M::Shield,    M::BlondeWoman, M::AngryWoman, M::Widow,
    M::BrownWoman, M::BlondeBoy, M::Sword,   M::Tower,     M::BrownBoy,    M::House,      M::Letter,
    M::Couple,    M::Coins,     M::Hourglass, M::Suitcase, M::Tear,        M::Trophy,     M::Star,
    M::Lightning, M::Coffin,    M::Gift,     M::BlondeGirl, M::Bell,       M::Bottle,     M::BrownGirl,
    M::Thought,   M::Speech,    M::CrossedSwords, M::Coin, M::Heart,       M::Chair,      M::SunCloud,
    M::Snake,
};

} // namespace

// Looks the motif up by position: a table's entries stand in card order, so moving one changes the
// picture of every card between its old and new place. The array type rejects too many entries at
// compile time, but too few still compile, and the rest become the first enumerator, Sun.
Motif motifFor(int deck, int card)
{
    // Checked before the subtraction because the array's operator[] does no check of its own, and
    // card 0 would turn into a huge unsigned index.
    if (card < 1 || card > catalogue::CardCount)
        throw std::out_of_range("card");
    const size_t i = static_cast<size_t>(card - 1);
    switch (deck) {
    // Decks 0 and 1 share one table, so an edit to it changes both; they differ only in how the
    // card is painted around the motif.
    case 0:
    case 1:
        return Lenormand[i];
    case 2:
        return Isis[i];
    case 3:
        return Kipper[i];
    case 4:
        return Zigeuner[i];
    case 5:
        return Lorelei[i];
    case 6:
        return Petit[i];
    default:
        throw std::out_of_range("deck");
    }
}

void drawMotif(QPainter& p, Motif motif, const QRectF& box, const Ink& ink)
{
    // The shorter side sets the scale, so the drawing stays square. A box of 12 by 15 gives a side
    // of 12 and a scale of 0.12.
    const qreal side = std::min(box.width(), box.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the corner of the centred square: for a 12 by 15 box at 8, 14 that is 8,
    // 15.5. This has to come before the scale, or the shift itself would be shrunk by it.
    p.translate(box.center().x() - side / 2.0, box.center().y() - side / 2.0);
    p.scale(side / 100.0, side / 100.0);
    // The chain stops at the first group that returns true, so the later groups aren't called.
    const bool drawn = drawNatureMotif(p, motif, ink) || drawCreatureMotif(p, motif, ink)
                       || drawObjectMotif(p, motif, ink) || drawSymbolMotif(p, motif, ink)
                       || drawPeopleMotif(p, motif, ink) || drawIsisMotif(p, motif, ink);
    // Restored before the check, so the caller gets its own transform, pen and brush back even
    // when the throw follows.
    p.restore();
    // Reached by a motif that is in the enum but that no group draws, which makes a forgotten
    // drawing stop the run instead of leaving a blank card.
    if (!drawn)
        throw std::logic_error("motif without drawing");
}

} // namespace cardgen
