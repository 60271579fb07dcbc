// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/data.h"


namespace catalogue {

// Holds the fixed texts of the seven decks and ties them together in Decks, where each deck points
// to the tables for its card box, captions and hints. A card number is the key throughout: it
// picks a text by position, and together with the deck index it gives the picture id that
// pictureSize turns back into a deck. BuildDeckLists copies the card box texts into strings once,
// and forDeck then hands out references to those lists. The order of the entries and of the decks
// is therefore part of the data, and both must stay in step with the pictures.
const CardTable LenormandNames{{
    "01) Ruiter",
    "02) Klaverblad",
    "03) Schip",
    "04) Huis",
    "05) Boom",
    "06) Wolken",
    "07) Slang",
    "08) Lijkkist",
    "09) Ruiker",
    "10) Zeisen",
    "11) Roede",
    "12) Vogels",
    "13) Kindje",
    "14) Vosje",
    "15) Beer",
    "16) Ster",
    "17) Ooievaar",
    "18) Hond",
    "19) Toren",
    "20) Tuin",
    "21) Berg",
    "22) Wegen",
    "23) Muizen",
    "24) Hart",
    "25) Ring",
    "26) Boek",
    "27) Brief",
    "28) Heer",
    "29) Vrouw",
    "30) Lelie",
    "31) Zonne",
    "32) Maantje",
    "33) Sleutel",
    "34) Vissen",
    "35) Anker",
    "36) Kruis",
}};

// Serves the third deck, index 2, both in the card box and as captions. The views hold UTF-8
// bytes, so size() is not a count of characters: "11) Maät" has 8 characters but 9 bytes. Convert
// the text as UTF-8 before measuring or cutting it for display.
const CardTable IsisNames{{
    "01) Mercurius",
    "02) Sfinx",
    "03) Water",
    "04) Vierkanten",
    "05) Ogen",
    "06) Roos",
    "07) Vlag",
    "08) Vulkaan",
    "09) De Rots",
    "10) Het Rad",
    "11) Maät",
    "12) Beproeving",
    "13) Winter",
    "14) Golf",
    "15) Driehoek",
    "16) Prikkeldraad",
    "17) Ster",
    "18) Sloep",
    "19) Geluk",
    "20) Engel",
    "21) Fontein",
    "22) Vaagheid",
    "23) Energie",
    "24) Spinnewiel",
    "25) Janus",
    "26) Herfst",
    "27) Moeras",
    "28) Sneeuwklokjes",
    "29) Maskers",
    "30) Palmbomen",
    "31) Oogst",
    "32) Zwaluwen",
    "33) Wilde Ganzen",
    "34) Eiland",
    "35) Bloemenkorf",
    "36) H.v.Overvloed",
}};

// Lookup goes by position and never reads the number inside the text. An entry moved without its
// number would show one number and stand for another card: KipperNames[20] is "20) Huis" only
// because it is the twentieth entry.
const CardTable KipperNames{{
    "01) Consultant",
    "02) Consultante",
    "03) Relatie+Huw.",
    "04) Samenkomst",
    "05) Goede Man",
    "06) Goede Dame",
    "07) Goede Brief",
    "08) Vals Persoon",
    "09) Verandering",
    "10) Een Reis",
    "11) Geld Winnen",
    "12) Rijk Meisje",
    "13) Rijke Heer",
    "14) Slecht Nieuws",
    "15) Voortuitgang",
    "16) Gedachten",
    "17) Geschenk",
    "18) Klein Kind",
    "19) Ongeval",
    "20) Huis",
    "21) Woonkamer",
    "22) Militair",
    "23) Gerecht",
    "24) Diefstal",
    "25) Succes",
    "26) Geluk",
    "27) Goede Vondst",
    "28) Verwachting",
    "29) Gevangenis",
    "30) Rechtspersoon",
    "31) Korte Ziekte",
    "32) Wisselvallig",
    "33) Droevenis",
    "34) Bezigheden",
    "35) Lange Weg",
    "36) Groot Water",
}};

// A missing entry still compiles: the ones after it move up and the last becomes an empty view.
// One entry too many is a compile error. After an edit, check that the last line still begins with
// 36.
const CardTable ZigeunerNames{{
    "01) Echtgenoot",
    "02) Raadgever",
    "03) Verlangen",
    "04) Geschenk",
    "05) Huis",
    "06) Rechtbank",
    "07) Valsheid",
    "08) Geld",
    "09) Bezoek",
    "10) Berusting",
    "11) Harmonie",
    "12) Geluk",
    "13) Droefheid",
    "14) Goede Vriend",
    "15) Dood",
    "16) Reis",
    "17) Ziekte",
    "18) Bericht",
    "19) Ongeluk",
    "20) Verandering",
    "21) Echtgenote",
    "22) Autoriteit",
    "23) Weduwe",
    "24) Weduwnaar",
    "25) Trouw",
    "26) Verdriet",
    "27) Diefstal",
    "28) Verplaatsing",
    "29) Huwelijk",
    "30) Armoede",
    "31) Valstrik",
    "32) Liefde",
    "33) Vijand",
    "34) Jaloezie",
    "35) Kind",
    "36) Stabiliteit",
}};

// Entry 28, "28) Zwaard", is the one card whose picture is not the size of its deck. pictureSize
// finds it by deck index 5 and card number 28, not by its text, so moving this entry or the deck
// means changing the numbers there too.
const CardTable LoreleiNames{{
    "01) Zon",
    "02) Maan",
    "03) Huis",
    "04) Sleutels",
    "05) Zieke",
    "06) Bloemen",
    "07) Zeis",
    "08) Varken",
    "09) Vos",
    "10) Kinderen",
    "11) Slang",
    "12) Ruiter",
    "13) Brief",
    "14) Koningin",
    "15) Koning",
    "16) Lelies",
    "17) Ooievaar",
    "18) Ring",
    "19) Handdruk",
    "20) Wolken",
    "21) Hond",
    "22) Anker",
    "23) Muizen",
    "24) Roede",
    "25) Klavers",
    "26) Ster",
    "27) Katten",
    "28) Zwaard",
    "29) Vlam",
    "30) Hart",
    "31) Cupido",
    "32) Bliksem",
    "33) Spiegel",
    "34) Trein",
    "35) Bruid",
    "36) Kluis",
}};

// The last deck, index 6, owns the picture ids 217 to 252: 6 * 36 + 1 is "01) Rentenier" and 6 *
// 36 + 36 is "36) Vijand".
const CardTable PetitNames{{
    "01) Rentenier",
    "02) Koopman",
    "03) Advocaat",
    "04) Beschermheer",
    "05) Blonde Vrouw",
    "06) Boze Vrouw",
    "07) Een Weduwe",
    "08) Bruine Vrouw",
    "09) Blonde Jongen",
    "10) Een Militair",
    "11) Landheer",
    "12) Bruine Jongen",
    "13) Het Huis",
    "14) De Postbode",
    "15) Ontmoeting",
    "16) Het Geld",
    "17) Afwachting",
    "18) Reis",
    "19) Verdriet+Tranen",
    "20) Succes",
    "21) Welslagen",
    "22) Tegenslag",
    "23) Dood",
    "24) Geschenken",
    "25) Een Blonde",
    "26) Nieuws",
    "27) Ziekte",
    "28) Een Brunette",
    "29) Gedachten",
    "30) Kletspraat",
    "31) Ruzie",
    "32) Weinig Geld",
    "33) Liefde",
    "34) Afwezigheid",
    "35) Wisselvalligheid",
    "36) Vijand",
}};

// The same words in the same order as LenormandNames, without the four characters of the number:
// "05) Boom" there is "Boom" here. The two tables are written out separately, so a changed name
// has to be changed in both.
const CardTable LenormandPlainNames{{
    "Ruiter",
    "Klaverblad",
    "Schip",
    "Huis",
    "Boom",
    "Wolken",
    "Slang",
    "Lijkkist",
    "Ruiker",
    "Zeisen",
    "Roede",
    "Vogels",
    "Kindje",
    "Vosje",
    "Beer",
    "Ster",
    "Ooievaar",
    "Hond",
    "Toren",
    "Tuin",
    "Berg",
    "Wegen",
    "Muizen",
    "Hart",
    "Ring",
    "Boek",
    "Brief",
    "Heer",
    "Vrouw",
    "Lelie",
    "Zonne",
    "Maantje",
    "Sleutel",
    "Vissen",
    "Anker",
    "Kruis",
}};

// Despite the name, Decks uses these as the captions of the second deck, index 1, and takes
// LenormandNames for its hints. The table holds twelve texts with PL, twelve with ST and the areas
// 1e to 12e, each once, which gives a quick check after an edit: a text that appears twice means
// that another has been lost.
const CardTable MysticHints{{
    "PL Mercurius",
    "ST Boogschutter",
    "9e Gebied",
    "4e Gebied",
    "ST Maagd",
    "PL Neptunus",
    "ST Schorpioen",
    "8e Gebied",
    "PL Jupiter",
    "PL Cheiron",
    "PL Lilith",
    "PL Uranus",
    "5e Gebied",
    "PL Pluto",
    "1e Gebied",
    "ST Waterman",
    "ST Ram",
    "11e Gebied",
    "PL Saturnus",
    "10e Gebied",
    "ST Steenbok",
    "ST Weegschaal",
    "2e Gebied",
    "7e Gebied",
    "ST Stier",
    "ST Vissen",
    "3e Gebied",
    "PL Mars",
    "PL Venus",
    "PL Maan",
    "ST Leeuw",
    "ST Kreeft",
    "PL Zon",
    "ST Tweeling",
    "6e Gebied",
    "12e Gebied",
}};

// Runs parallel to IsisNames, so both tables must keep the same card order: card 12 is "12)
// Beproeving" there and "De Gehangene" here. Decks gives these texts as the hints of that deck.
// They carry no numbers, so only the position links them to a card.
const CardTable IsisTarotNames{{
    "De Magiër",
    "De Hogepriesteres",
    "De Keizerin",
    "De Keizer",
    "De Hogepriester",
    "De Geliefden",
    "De Zegewagen",
    "De Kracht",
    "De Kluizenaar",
    "Het Levensrad",
    "Gerechtigheid",
    "De Gehangene",
    "De Dood",
    "Gematigdheid",
    "De Duivel",
    "De Toren",
    "Het Ideaal",
    "De Maan",
    "De Zon",
    "Het Oordeel",
    "De Wereld",
    "De Dwaas",
    "Gezondheid",
    "Familieleven",
    "Oorzaak en Gevolg",
    "Bezinning",
    "Levensinstelling",
    "Hoop",
    "Begoocheling",
    "Talenten",
    "Arbeid",
    "Verandering",
    "Gastvrijheid",
    "Ontspanning",
    "Onderscheiding",
    "Het Fortuin",
}};

// One row a card in LeNormand order, thirteen words a row: at(5, 3) reads rows[4][2],
// "Krachteloos". The last column holds figures such as "Postbode" or "Makelaar", so keep a word of
// that kind in thirteenth place. A row that is one word short still compiles and ends in an empty
// text. Only the first deck has hasKeywords set, although the second shows the same cards.
const KeywordTable CardKeywords{{{
    {{"Nieuws", "Bezoek", "Ontmoeting", "Communicatie", "Gesprek", "Melding", "Beweging", "Berichten", "Gedachten", "Vervulling", "Aanvang", "Telefoon", "Postbode"}},
    {{"Kansen", "Mazzel", "Wens", "Tevredenheid", "Meevaller", "Genezing", "Verbetering", "Hoopvol", "Troost", "Opklaring", "Toeval", "Bloei", "Zwerver"}},
    {{"Reizen", "Handelen", "Vertrek", "Inkomsten", "Buitenland", "Erfenis", "Levenskoers", "Verhuizing", "Afscheid", "Afstand", "Ontdekking", "Omwenteling", "Vreemdeling"}},
    {{"Comfortzone", "Veiligheid", "Thuissituatie", "Voorspoed", "Huisbezit", "Privéleven", "Ontspanning", "Familie", "Gezinsleven", "Geborgenheid", "Nostalgie", "Woning", "Makelaar"}},
    {{"Gezondheid", "Groei", "Krachteloos", "Zwakte", "Saaiheid", "Geduld", "Impasse", "Welzijn", "Welbehagen", "Kwaaltjes", "Denken", "Mentaliteit", "Patient"}},
    {{"Hindernissen", "Moeilijkheden", "Problemen", "Complicaties", "Onzekerheid", "Verwarring", "Tegenslag", "Storingen", "Gedonder", "Blokkering", "Chaos", "Tranen", "Pestkop"}},
    {{"Misleiding", "Vergissing", "Illusies", "Fantasie", "Uiterlijk", "Verleiding", "Complexiteit", "Verraad", "Leugens", "Drugs", "Nerveusiteit", "Medicijnen", "Zuster"}},
    {{"Einde", "Taboe", "Ondergang", "Crisis", "Depressie", "Ziekte", "Machtsspel", "Rouw", "Transformatie", "Loslaten", "Uitstel", "Ellende", "Opponent"}},
    {{"Geschenk", "Passiviteit", "Dankbaarheid", "Uitnodiging", "Beloning", "Verrassing", "Plezier", "Compliment", "Waardering", "Rust", "Voldoening", "Weldaad", "Bezorger"}},
    {{"Breuk", "Gevaar", "Plotseling", "Ongeval", "Risico", "Dreiging", "Scheiding", "Blessure", "Angst", "Kapot", "Operatie", "Paniek", "Chirurg"}},
    {{"Tweedracht", "Macht", "Agressie", "Competitie", "Energie", "Ruzie", "Daadkracht", "Conflicten", "Assertiviteit", "Actie", "Lef", "Misdaad", "Politie"}},
    {{"Uitstapje", "Misverstand", "Inspiratie", "Narigheid", "Geruchten", "Stress", "Praten", "Teleurstelling", "Schrik", "Roddels", "Discussie", "Vrijpostig", "Therapeut"}},
    {{"Openheid", "Gezelligheid", "Vernieuwing", "Afhankelijk", "Onschuld", "Spontaniteit", "Kleinigheid", "Naïviteit", "Speels", "Onbezorgd", "Onbezonnen", "Eerlijkheid", "Kinderen"}},
    {{"Bedrog", "Sluwheid", "Wantrouwen", "List", "Manipulatie", "Schijnbeweging", "Beïnvloeding", "Valstrik", "Waarschuwing", "Intriges", "Slimheid", "Onbetrouwbaar", "Schoonfamilie"}},
    {{"Afgunst", "Protectie", "Jaloezie", "Solitair", "Overwicht", "Bezitsdrang", "Steun", "Kracht", "Irritatie", "Onvrede", "Vrolijkheid", "Wrevel", "Grootmoeder"}},
    {{"Doelgericht", "Ontwikkeling", "Geboorte", "Vooruitzien", "Toekomst", "Welslagen", "Overtuiging", "Aspiratie", "Onderneming", "Ideeën", "Lichtpunt", "Vooruitgang", "Engel"}},
    {{"Verandering", "Ommekeer", "Verpleging", "Verplaatsing", "Flexibiliteit", "Zwangerschap", "Achteloos", "Zorgeloos", "Tijdelijk", "Wijziging", "Afwisseling", "Aanpassing", "Verpleegster"}},
    {{"Trouw", "Vriendschap", "Waakzaam", "Stalking", "Loyaliteit", "Vertrouwen", "Betrouwbaar", "Instinctief", "Aanhankelijk", "Volgzaam", "Behulpzaam", "Koppig", "Vriend(in)"}},
    {{"Ambitie", "Levensloop", "Zakelijkheid", "Isolement", "Officieel", "Gebouw", "Bedrijf", "Instanties", "Functie", "Overzicht", "Afzondering", "Intimidatie", "Ambtenaar"}},
    {{"Creativiteit", "Vereniging", "Omgeving", "Contacten", "Gezelschap", "Openbaarheid", "Netwerk", "Visite", "Originaliteit", "Populariteit", "Verzoek", "Ontvangst", "Groep"}},
    {{"Tegenwerking", "Oponthoud", "Eenzaam", "Kwaadwillig", "Verdriet", "Obstakels", "Piekeren", "Test", "Verleden", "Verlatenheid", "Deceptie", "Speculatie", "Vijand"}},
    {{"Keuze", "Kruispunt", "Langdurig", "Uitweg", "Opties", "Twijfel", "Onderweg", "Overwegen", "Levenswijze", "Vrijheid", "Richting", "Alternatief", "Adolescent"}},
    {{"Verlies", "Diefstal", "Verloren", "Spanningen", "Handicap", "Zorgen", "Schade", "Gemis", "Tekort", "Ontbreken", "Afwijking", "Schuld", "Profiteur"}},
    {{"Liefde", "Affecties", "Verlangens", "Eensgezind", "Harmonie", "Levensvreugde", "Tederheid", "Levensgeluk", "Tolerantie", "Acceptatie", "Toewijding", "Genegenheid", "Charmeur"}},
    {{"Relatie", "Huwelijk", "Samenwerking", "Partnerschap", "Assimilatie", "Verbond", "Gebonden", "Integratie", "Overeenkomst", "Herhaling", "Compromis", "Verband", "Advocaat"}},
    {{"Geheim", "Verdringing", "Onverwachts", "Leerschool", "Verborgen", "Ongeweten", "Studie", "Opleiding", "Boek", "Mysterie", "Verzwijgen", "Openbaring", "Psycholoog"}},
    {{"Bericht", "Informatie", "Antwoord", "Brief", "Papieren", "Plannen", "Document", "Beslissing", "Contract", "Diagnose", "Actualteit", "Boodschap", "Journalist"}},
    {{"Mannelijk", "Rechtlijnig", "Standvastig", "Partner(M)", "Man", "Echtgenoot", "Minnaar", "Sympathie", "Wilskracht", "Romantiek", "Flink", "Dapper", "Vader"}},
    {{"Vrouwelijk", "Diplomatie", "Begripvol", "Partner(V)", "Vrouw", "Echtgenote", "Minnares", "Empathie", "Charme", "Schoonheid", "Meegaand", "Coulant", "Moeder"}},
    {{"Spiritualiteit", "Hulp", "Bescherming", "Integriteit", "Rechtvaardig", "Respect", "Vrede", "Intelligentie", "Controle", "Promotie", "Wijsheid", "Zuiverheid", "Mentor"}},
    {{"Moed", "Zelfvertrouwen", "Optimisme", "Succes", "Fortuin", "Geluk", "Vitaliteit", "Intuïtie", "Inzicht", "Leiding", "Vakantie", "Cadeau", "Toerist"}},
    {{"Werk", "Loopbaan", "Emoties", "Eer", "Bekendheid", "Examen", "Gewoonten", "Roeping", "Maatschappij", "Armoede", "Traditie", "Sleur", "Publiek"}},
    {{"Keuzes", "Mogelijkheden", "Nieuwsgierig", "Start", "Oplossing", "Afsluiten", "Advies", "Tijdfactor", "Openen", "Overwinning", "Interesse", "Raad", "Reperateur"}},
    {{"Rijkdom", "Winst", "Vermeerdering", "Industrie", "Financiën", "Geld", "Happy-End", "Expansie", "Organisatie", "Uitbreiding", "Voordeel", "Visie", "Zakenman"}},
    {{"Hoop", "Verlangen", "Zekerheid", "Huwelijkstrouw", "Stabiliteit", "Houvast", "Vastzitten", "Duurzaam", "Beklemming", "Talenten", "Halsstarrig", "Uitzien", "Collega"}},
    {{"Lot", "Pijn", "Leed", "Karma", "Geloof", "Ongeluk", "Cyclus", "Afzien", "Inkeer", "Beproeving", "Vertraging", "Inkrimping", "Geestelijke"}},
}}};

// Filled by a lambda that runs once, so the table can be const although a loop fills it. The
// entries are views into one long literal, which lives as long as the program. They have no
// terminator of their own, so data() must not be passed on as a C string: it would run on through
// the numbers that follow.
const CardTable NumberPrefixes = [] {
    CardTable t{};
    static constexpr std::string_view all =
        "01) 02) 03) 04) 05) 06) 07) 08) 09) 10) 11) 12) 13) 14) 15) 16) 17) 18) "
        "19) 20) 21) 22) 23) 24) 25) 26) 27) 28) 29) 30) 31) 32) 33) 34) 35) 36) ";
    // Every number takes exactly four characters, space included. Card 5 has i = 4 and starts at
    // 16, which gives "05) ". The space at the end of the first half of the literal keeps this
    // step right across the join.
    for (int i = 0; i < CardCount; ++i)
        t.entries[i] = all.substr(static_cast<size_t>(i) * 4, 4);
    return t;
}();

const std::array<std::string_view, 37> NumberTexts = [] {
    std::array<std::string_view, 37> t{};
    static constexpr std::string_view all =
        " 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18"
        " 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36";
    t[0] = "-";
    for (int i = 1; i <= CardCount; ++i)
        t[i] = all.substr(static_cast<size_t>(i - 1) * 3, 3);
    return t;
}();

// Two hours share a period, and the count starts an hour before midnight: hours 23 and 24 give 1,
// hours 1 and 2 give 2, and so on up to 21 and 22, which give 12. Midnight has to come in as 24,
// because hour 0 would read before the first entry.
const HourTable TwoHourTable{{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 1, 1}};

// name, card box items, captions, hints, picture size, keywords, tarot names, numbered text
const std::array<Deck, DeckCount> Decks{{
    {"LeNormand kaarten", &LenormandNames, &LenormandNames, nullptr, {92, 148}, true, false, false},
    {"Mystieke LeNormand", &LenormandNames, &MysticHints, &LenormandNames, {95, 147}, false, false, true},
    {"Tarot van ISIS", &IsisNames, &IsisNames, &IsisTarotNames, {96, 144}, false, true, false},
    {"Kipperkaarten", &KipperNames, &KipperNames, nullptr, {88, 147}, false, false, false},
    {"Zigeunerkaarten", &ZigeunerNames, &ZigeunerNames, nullptr, {102, 144}, false, false, false},
    {"Lady Lorelei", &LoreleiNames, &LoreleiNames, nullptr, {88, 147}, false, false, false},
    {"Petit Cartomancien", &PetitNames, &PetitNames, nullptr, {92, 147}, false, false, false},
}};

// Works from the id alone and needs no picture data. The id is not checked, so the caller must
// keep it within 1..252: 253 would give deck index 7, one past the last deck.
PictureSize pictureSize(int id)
{
    // Deck 5, card 28: 5 * 36 + 28 = 208. Built from the deck index, so reordering Decks moves the
    // exception to another deck.
    constexpr int NarrowSword = imageId(5, 28);
    if (id == NarrowSword)
        return PictureSize{85, 147};
    // Ids start at 1, hence the subtraction before dividing: 36 gives 35 / 36 = 0, still the first
    // deck, and 37 gives 36 / 36 = 1. Without it, the last card of each deck would count as the
    // next deck's.
    return Decks[static_cast<size_t>((id - 1) / CardCount)].pictureSize;
}

// A friend of DeckLists, since it fills the private lists directly. The number of lists is one
// less than the number of decks, so a new deck needs a larger m_lists as well as a new DeckCount.
DeckLists BuildDeckLists()
{
    DeckLists lists;
    // Decks 0 and 1 share the LeNormand list, so list i serves deck i + 1 from deck 1 on.
    for (size_t list = 0; list < lists.m_lists.size(); ++list) {
        // List 0 takes deck 0, and from there the deck is one ahead: list 1 reads deck 2, list 5
        // reads deck 6. forDeck does the reverse, so change the two together.
        const CardTable& table = *Decks[list == 0 ? 0 : list + 1].listTable;
        // Makes strings that own their text, unlike the views in the table.
        lists.m_lists[list].assign(table.entries.begin(), table.entries.end());
    }
    return lists;
}

// Returns a reference, not a copy. For a real deck it points into this object and must not be kept
// longer than the object lives. Any index may be passed, for instance -1 for no choice.
const std::vector<std::string>& DeckLists::forDeck(int deckIndex) const
{
    // Static, so that the reference to the empty list stays valid after the return.
    static const std::vector<std::string> none;
    if (deckIndex < 0 || deckIndex >= DeckCount)
        return none;
    // Undoes the shift made when the lists were built: decks 0 and 1 give list 0, deck 2 gives
    // list 1 and deck 6 gives list 5, the last.
    return m_lists[static_cast<size_t>(deckIndex <= 1 ? 0 : deckIndex - 1)];
}

} // namespace catalogue
