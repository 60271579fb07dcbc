// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/cardgen/ink.h"

#include <QRectF>

class QPainter;

namespace cardgen {

/// The small pictures the cards show, each drawn in a 100 x 100 square.
enum class Motif {
    // nature
    Sun, Moon, Star, Cloud, RainCloud, SunCloud, Lightning, Flame, Tree, Clover, Mountain, Signpost, Waves,
    Lily, Bouquet, Garden, Tear, Rod,
    // creatures
    Snake, Bird, Birds, Stork, Fish, Mouse, Fox, Bear, Cat, Pig, Paw, Horseshoe,
    // objects
    Heart, HeartArrow, Key, Keys, Ring, LinkedRings, House, Anchor, Cross, Ship, Letter, Coins, Coin, Scythe,
    Coffin, Book, Tower, Mirror, Crown, Tiara, Sword, CrossedSwords, Hourglass, TopHat, Fan, Mask, Cycle,
    Suitcase, Gem, Stairs, Thought, Speech, Gift, Chair, Scales, Sack, Trophy, Magnifier, Padlock, Temple,
    Bottle, Gear, Door, Candle, YinYang, Bell, Bowl, Web, Eye, Train, Safe, Shield, Wheel, Ankh,
    // people
    Man, Woman, Child, Children, Couple, Hand, Bride, BlondeWoman, BrownWoman, AngryWoman, Widow, BlondeBoy,
    BrownBoy, BlondeGirl, BrownGirl,
    // the ISIS tarot's meanings, and the rider
    Rider, Caduceus, Sphinx, Squares, Rose, Flag, Volcano, Snowflake, Pyramid, BarbedWire, Angel, Fountain,
    SpinningWheel, Janus, AutumnLeaves, Reeds, Snowdrops, Palms, Wheat, Geese, Island, Cornucopia,
};

/// The motif of card 1..36 of a deck, one a card.
Motif motifFor(int deck, int card);

/// Draws the motif centred in `box`, as large as the box's shorter side allows.
void drawMotif(QPainter& p, Motif motif, const QRectF& box, const Ink& ink);

// One group of motifs each; false when the motif belongs to another group.
// They draw in motif units: the painter already maps 0..100 onto the box.
bool drawNatureMotif(QPainter& p, Motif motif, const Ink& ink);
bool drawCreatureMotif(QPainter& p, Motif motif, const Ink& ink);
bool drawObjectMotif(QPainter& p, Motif motif, const Ink& ink);
bool drawSymbolMotif(QPainter& p, Motif motif, const Ink& ink);
bool drawPeopleMotif(QPainter& p, Motif motif, const Ink& ink);
bool drawIsisMotif(QPainter& p, Motif motif, const Ink& ink);

} // namespace cardgen
