// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour: it shows the reading, turns the user's actions
// into changes of it, saves it, copies it and closes. Its controls are built
// in VelomiraControls.cpp.
#include "ui/main/Velomira.h"

#include "layout/blossom.h"
#include "saved/layout_line.h"
#include "saved/list_store.h"
#include "saved/messages.h"
#include "saved/reading_rules.h"
#include "ui/CardView.h"
#include "ui/CatalogueText.h"
#include "ui/Keys.h"
#include "ui/StoreStep.h"
#include "ui/Theme.h"
#include "ui/main/BlossomChoice.h"
#include "ui/main/CardBoard.h"
#include "ui/main/CardComboBox.h"
#include "ui/main/KeyPreview.h"
#include "ui/main/OwnNumberEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace ui {

namespace {

const QString MissingPicture = QStringLiteral("Deze Kaart Bestaat Niet!");
// When the start has settled; a start that ends sooner sweeps at the next one.
constexpr std::chrono::seconds StaleSweepDelay{2};
// The window's outer height may not exceed this.
constexpr int OuterHeightLimit = 710;
constexpr int FourCardClientHeight = 192;
// The picture leaves out the boxes for the cards and the deck at the top.
constexpr int PictureTop = 29;
constexpr int SixCardTrim = 130;

} // namespace

QPoint MainWindowPlace(QSize screen)
{
    if (screen.height() < 710)
        return {0, 0};
    return {(screen.width() - 466) / 2, (screen.height() - 710) / 2};
}

TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_reading(new model::Reading(this))
{
    Q_ASSERT(m_services.listStore);
    buildControls();
    buildPrintActions();
    AssignMainWindowKeys(*this);
    FormCreate();
    connect(m_reading, &model::Reading::changed, this, &TForm1::showReading);
    new KeyPreview(
        this, [this](QWidget* target, const QKeyEvent& key) { return previewKey(target, key); },
        [this](QWidget* target, const QKeyEvent& key) { return popupKeyDown(target, key); });
}

TForm1::~TForm1() = default;

CardView* TForm1::image(int p) const
{
    return m_board->view(p);
}

QLabel* TForm1::label(int p) const
{
    return m_board->caption(p);
}

int TForm1::deckIndex() const
{
    return m_reading->deck();
}

bool TForm1::deckOffers(bool catalogue::Deck::*trait) const
{
    const int deck = deckIndex();
    return deck >= 0 && catalogue::Decks[static_cast<size_t>(deck)].*trait;
}

void TForm1::FormCreate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(MainWindowPlace(screen->geometry().size()));
    m_deckLists = catalogue::BuildDeckLists();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Lilac);
    setPalette(palette);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        btGOClick();
        // Leftovers of a write killed in an earlier run, quietly: the user asked for nothing.
        // Not on the way to the first paint: taking the list lock syncs its lock file to disk.
        QTimer::singleShot(StaleSweepDelay, this, [store = m_services.listStore] { store->removeStaleTemporaries(); });
    }
}

// The reading on show

void TForm1::showReading(model::Reading::Changes what)
{
    if (what & model::Reading::Deck) {
        // A new deck's names start in the normal colour, whatever mode the captions were in.
        ShowCardNameLabels();
        ApplyDeckChoice();
    }
    for (int n = 1; n <= 3; ++n) {
        if (what & model::Reading::cardChange(n))
            ShowChosenCard(n);
    }
    if (what & model::Reading::Blossom)
        m_blossom->showRule();
    if (what & model::Reading::OwnNumberSet)
        m_blossom->showOwnNumber();
    if (what & model::Reading::Counting)
        showCount();
    if (what & model::Reading::SixCards)
        showSixCardView();
    if (what & model::Reading::FourCards)
        showCardView();
}

void TForm1::ApplyDeckChoice()
{
    const int deck = deckIndex();
    SetCardCursors();
    ComboBox4->setCurrentIndex(deck);
    // The program always left the keyword buttons of the deck before beside the ISIS toggle.
    showDeckControls(KeywordButtons::AsLeft);
    if (deckOffers(&catalogue::Deck::hasTarotNames))
        cbIsis->setChecked(false);
    QStringList items;
    for (const std::string& name : m_deckLists.forDeck(deck))
        items << QString::fromStdString(name);
    for (int n = 1; n <= 3; ++n)
        cardBox(n)->replaceItems(items);
}

void TForm1::showDeckControls(KeywordButtons keywordButtons)
{
    const bool keywords = deckOffers(&catalogue::Deck::hasKeywords);
    const bool tarotNames = deckOffers(&catalogue::Deck::hasTarotNames);
    // Hidden first, so a toggle with the focus hands it on even when the deck shows it again.
    cbIsis->hide();
    Panel1->hide();
    if (!tarotNames || keywordButtons == KeywordButtons::ByRule) {
        btTrefwoord->setVisible(keywords);
        btReset->setVisible(keywords);
    }
    Panel1->setVisible(tarotNames);
    cbIsis->setVisible(tarotNames);
}

void TForm1::ShowChosenCard(int n)
{
    const int k = m_reading->card(n);
    cardBox(n)->setCurrentIndex(k - 1);
    image(n)->setVisible(true);
    showPicture(n, k);
    setPosition(n, k);
}

void TForm1::setPosition(int p, int card)
{
    const int deck = deckIndex();
    if (deck < 0)
        return;
    m_board->showCard(p, catalogue::Decks[static_cast<size_t>(deck)], card);
}

void TForm1::showCount()
{
    if (deckOffers(&catalogue::Deck::hasKeywords))
        ShowCardNameLabels();
    if (deckOffers(&catalogue::Deck::hasTarotNames)) {
        cbIsis->setChecked(false);
        ShowIsisLabels();
    }
    if (!m_reading->complete())
        return;
    if (!FirstLayoutShown) {
        Shape1->show();
        Shape2->show();
        btPlus->show();
        btVier->hide();
        btBewr2->hide();
        btHelp1->hide();
        FirstLayoutShown = true;
    }
    m_blossom->showBlossomNumber();
    const layout::PositionValues& cards = m_reading->layoutCards();
    for (int p = 4; p <= 10; ++p) {
        showPicture(p, cards[p]);
        setPosition(p, cards[p]);
    }
    showMagicCard();
    BuildLayoutTexts();
}

void TForm1::showMagicCard()
{
    const int magicNumber = m_reading->magicNumber();
    // Decoded by the Magic card window when it shows, not here.
    const CardView::PictureSource picture = LoadCardPicture(magicNumber);
    // The six-card switch may come before the first layout: names of the first deck then.
    MagicName = CardText(*catalogue::Decks[static_cast<size_t>(std::max(0, deckIndex()))].captionTable, magicNumber);
    lbmc->setText(QStringLiteral("MC = ") + MagicName);
    lbmc->adjustSize();
    emit magicCardChanged(picture, MagicName);
}

void TForm1::ShowCardNameLabels()
{
    if (!m_reading->relabelAllowed())
        return;
    m_board->showNames(catalogue::LenormandNames, m_reading->layoutCards(), palette().color(QPalette::WindowText));
}

void TForm1::ShowIsisLabels()
{
    const bool tarot = cbIsis->isChecked();
    m_board->showNames(tarot ? catalogue::IsisTarotNames : catalogue::IsisNames, m_reading->layoutCards(),
                       tarot ? Blue : palette().color(QPalette::WindowText));
}

void TForm1::DrawKeywords()
{
    DrawnKeywords = layout::DrawKeywordNumbers(m_random);
}

void TForm1::ShowKeywordLabels()
{
    // A new draw for every position, so two positions of one card may show different keywords.
    m_board->showTexts(
        [this](int p) -> std::optional<QString> {
            DrawKeywords();
            const int card = m_reading->layoutCards()[p];
            if (card < 1 || card > catalogue::CardCount)
                return std::nullopt;
            return CatalogueText(catalogue::CardKeywords.at(card, DrawnKeywords[static_cast<size_t>(card - 1)]));
        },
        Blue);
}

void TForm1::SetCardCursors()
{
    // A text that named no deck leaves the deck before, without its hints' cursor.
    m_board->setHintCursors(m_reading->deckNamed()
                            && catalogue::Decks[static_cast<size_t>(deckIndex())].hintTable != nullptr);
}

void TForm1::BuildLayoutTexts()
{
    exporting::LayoutTextInput input;
    const int deck = deckIndex();
    // Before the first layout the box holds no item but shows the first deck's name.
    input.deckName = deck >= 0 ? ComboBox4->itemText(deck) : ComboBox4->currentText();
    const QDate today = readClock().date();
    input.year = today.year();
    input.month = today.month();
    input.day = today.day();
    for (int p = 1; p <= 10; ++p)
        input.captions[static_cast<size_t>(p - 1)] = label(p)->text();
    input.magicCaption = lbmc->text();
    input.cards = m_reading->layoutCards();
    LayoutText = exporting::BuildLayoutTexts(input);
}

void TForm1::showViewSwitch()
{
    // The bars and "4 K" belong to the triangle of ten; the six-card view has no room for them.
    for (QWidget* w : {Shape1, Shape2, static_cast<QWidget*>(btPlus)})
        w->setVisible(!m_reading->sixCardView());
}

void TForm1::showSixCardView()
{
    showViewSwitch();
    m_board->setSixCardView(m_reading->sixCardView());
    showMagicCard();
    BuildLayoutTexts();
}

void TForm1::showCardView()
{
    const bool four = m_reading->fourCardView();
    if (four) {
        // The ten-card view comes back to the height it had, not to a taller one with an empty band.
        if (height() != FourCardClientHeight)
            m_tenCardHeight = height();
        setFixedHeight(FourCardClientHeight);
    } else {
        // The limit is on the outer height: a window manager's title bar and borders come off the client.
        const int frame = std::max(0, frameGeometry().height() - geometry().height());
        setFixedHeight(std::min(m_tenCardHeight, OuterHeightLimit - frame));
    }
    showFourCardControls(four);
}

void TForm1::showFourCardControls(bool four)
{
    SetCaption(*btPlus, four ? QStringLiteral("10K") : QStringLiteral("4 K"),
               four ? QStringLiteral("10 Kaarten+") : QStringLiteral("4 Kaarten"));
    for (QWidget* w : {static_cast<QWidget*>(btHelp1), static_cast<QWidget*>(btLst), static_cast<QWidget*>(btBewr2),
                       static_cast<QWidget*>(btVier)})
        w->setVisible(four);
}

// Pictures

CardView::PictureSource TForm1::LoadCardPicture(int cardNumber)
{
    const int id = cardNumber + m_reading->deckOffset();
    // On a screen of two device pixels to a pixel, the picture drawn at twice the size: as large, but sharp.
    const auto& load = devicePixelRatioF() > 1.0 && m_services.loadImage2x ? m_services.loadImage2x
                                                                           : m_services.loadImage;
    if (m_services.hasImage) {
        if (!m_services.hasImage(id)) {
            m_services.showMessage(MissingPicture);
            return {};
        }
        // Decoded when first painted, or ahead on the thread pool.
        return [load, id] { return load(id); };
    }
    QImage picture = load(id);
    if (picture.isNull()) {
        m_services.showMessage(MissingPicture);
        return {};
    }
    return [picture] { return picture; };
}

void TForm1::showPicture(int p, int cardNumber)
{
    image(p)->setPicture(LoadCardPicture(cardNumber), m_services.loadsOnAnyThread ? CardView::Decoding::Ahead
                                                                                  : CardView::Decoding::WhenNeeded);
}

// The user's choices

void TForm1::btGOClick()
{
    DrawCards(false);
}

void TForm1::btRndClick()
{
    DrawCards(true);
}

void TForm1::DrawCards(bool relabel)
{
    m_random.seed(m_services.drawSeed());
    const layout::DrawnCards drawn = layout::DrawThreeCards(m_random);
    m_reading->setLayout({drawn.a, drawn.b, drawn.c}, std::max(0, deckIndex()), false, relabel);
    cardBox(1)->setFocus();
}

void TForm1::ShowSavedLayout(const saved::CardCode& code, const saved::KeptNumber& kept)
{
    // A kept number comes back as the own number, whatever rule gave it: the clock has moved on since.
    m_reading->setLayout({code.cards[0], code.cards[1], code.cards[2]}, code.deckIndex, true, true,
                         kept.rule == layout::BlossomRule::None ? 0 : kept.number);
}

void TForm1::ShowNamesForReopen()
{
    m_reading->setRelabelAllowed(true);
    ShowCardNameLabels();
}

void TForm1::ComboBoxChange(int n)
{
    ApplyCardChoice(n);
}

void TForm1::ApplyCardChoice(int n)
{
    const int chosen = cardBox(n)->currentIndex();
    if (chosen >= 0) {
        m_reading->chooseCard(n, chosen + 1);
        return;
    }
    // A text that names no card: the box shows its card again, and nothing is counted.
    cardBox(n)->setCurrentIndex(std::max(0, m_reading->card(n) - 1));
    m_reading->setRelabelAllowed(true);
    m_reading->setAlreadySaved(false);
}

void TForm1::ComboBox4Change()
{
    m_reading->chooseDeck(ComboBox4->currentIndex());
}

void TForm1::ComputeBlossomNumber(layout::BlossomRule rule)
{
    const QDateTime now = readClock();
    const layout::ClockReading clock{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                                     now.time().minute()};
    m_reading->chooseBlossom(rule, clock);
}

QDateTime TForm1::readClock()
{
    return m_clockReading ? *m_clockReading : m_services.now();
}

void TForm1::RadioGroup2Click(layout::BlossomRule rule)
{
    const std::optional<QDateTime> outer = std::exchange(m_clockReading, readClock());
    ComputeBlossomNumber(rule);
    m_clockReading = outer;
}

void TForm1::btTrefwoordClick()
{
    if (!deckOffers(&catalogue::Deck::hasKeywords)) {
        m_services.showMessage(QStringLiteral("Alleen voor Lenormand kaartjes"));
        return;
    }
    ShowKeywordLabels();
    // Keywords stay until the user chooses again: a count of an own number keeps them.
    m_reading->setRelabelAllowed(false);
}

void TForm1::btResetClick()
{
    m_reading->setRelabelAllowed(true);
    if (deckOffers(&catalogue::Deck::hasKeywords))
        ShowCardNameLabels();
    m_reading->setRelabelAllowed(false);
}

void TForm1::cbIsisClick()
{
    ShowIsisLabels();
}

void TForm1::cbDriehoekClick()
{
    m_reading->setSixCardView(cbDriehoek->isChecked());
}

void TForm1::btPlusClick()
{
    ToggleCardView();
}

void TForm1::ToggleCardView()
{
    m_reading->setFourCardView(!m_reading->fourCardView());
    cardBox(1)->setFocus();
}

// Texts and the window's picture on the clipboard

void TForm1::copyText(exporting::TextView view)
{
    QGuiApplication::clipboard()->setText(LayoutText.text(view, deckOffers(&catalogue::Deck::numberedText)));
}

void TForm1::bt10xTxtClick()
{
    copyText(m_reading->sixCardView() ? exporting::TextView::Six : exporting::TextView::Ten);
}

void TForm1::btVierClick()
{
    copyText(exporting::TextView::Four);
    m_reading->setFourCardView(true);
}

void TForm1::CopyWindowPicture()
{
    QWidget* const controls[] = {Shape1, Shape2, btPlus, cbDriehoek, btOpenen, btBewaren, bt10xTxt, btHelp, btMagicCard,
                                 btRnd, Panel1, cbIsis, btTrefwoord, btReset, m_blossom->group(),
                                 m_blossom->ownNumberEdit(), btBitmap, btSluit, btDagboek};
    for (QWidget* w : controls)
        w->hide();
    // The window is rendered, not read from the screen, so a covering window cannot spoil the picture.
    const bool six = m_reading->sixCardView();
    const int trim = six ? SixCardTrim : 0;
    const QRect area(0, PictureTop, width() - trim, height() - PictureTop - trim);
    QGuiApplication::clipboard()->setImage(grab(area).toImage());

    // Shown by the rules, not as they were before: a control left over from the previous deck goes.
    showViewSwitch();
    for (QWidget* w : {static_cast<QWidget*>(cbDriehoek), static_cast<QWidget*>(btOpenen),
                       static_cast<QWidget*>(btBewaren), static_cast<QWidget*>(bt10xTxt), static_cast<QWidget*>(btHelp),
                       static_cast<QWidget*>(btMagicCard), static_cast<QWidget*>(btRnd), static_cast<QWidget*>(btDagboek)})
        w->show();
    showDeckControls(KeywordButtons::ByRule);
    for (QWidget* w : {static_cast<QWidget*>(m_blossom->group()), static_cast<QWidget*>(m_blossom->ownNumberEdit()),
                       static_cast<QWidget*>(btBitmap), static_cast<QWidget*>(btSluit)})
        w->show();
    m_services.showMessage(QStringLiteral("Afbeelding is gekopieerd naar Klembord."));
}

void TForm1::btBitmapClick()
{
    CopyWindowPicture();
}

// Saving and the list

void TForm1::btBewarenClick()
{
    if (m_reading->alreadySaved())
        m_services.showMessage(QStringLiteral("   Legging is al Bewaard!"));
    else
        SaveLayout();
}

void TForm1::btBewr2Click()
{
    btBewarenClick();
}

void TForm1::SaveLayout()
{
    const int deck = deckIndex();
    const QString proposed = saved::proposedRemark({label(1)->text(), label(2)->text(), label(3)->text()});
    // The field takes no more than is kept, so nothing is cut without a word.
    const std::optional<QString> typed =
        m_services.askLimitedText(QStringLiteral("Bewaren in VelomiraLijst.txt?"),
                                  QStringLiteral("Omschrijving: Max 80 tekens."), proposed, saved::RemarkLimit);
    if (typed && deck >= 0) {
        // The date is read only now: the dialog may have stood open past midnight.
        // The blossom number goes with the line, so that reopening it gives the reading as it was read.
        const QString line = saved::composeLayoutLine(m_services.now().date(), *typed, deck,
                                                      {m_reading->card(1), m_reading->card(2), m_reading->card(3)},
                                                      {m_reading->blossomRule(), m_reading->blossomNumber()});
        // The history window reads the list anew when it shows, or at once
        // when it is on show (saveEnded): the lines are not needed here.
        // A slow disk holds the step in its syncs: the window paints meanwhile.
        const saved::ListOutcome outcome = RunStoreStep(
            [&store = *m_services.listStore, &line] { return store.save(line, saved::ListStore::Lines::NotWanted); });
        // A line in the list counts as saved even when its backup failed, so a
        // second press does not put it there twice.
        if (outcome->written) {
            m_reading->setAlreadySaved(true);
            m_knownRemark = {saved::savedRemark(*typed), deck, {m_reading->card(1), m_reading->card(2), m_reading->card(3)}};
        }
        if (outcome.error())
            m_services.showMessage(outcome.error()->message());
        else if (!outcome->unstorable.isEmpty())
            m_services.showMessage(saved::unstorableMessage(outcome->unstorable));
    }
    ComboBox4->setFocus();
    emit saveEnded();
}

void TForm1::btOpenenClick()
{
    if (!QFileInfo::exists(m_services.listStore->files().listPath))
        m_services.showMessage(QStringLiteral("Er zijn nog geen vragen bewaard!"));
    else
        emit historyRequested();
}

void TForm1::btLstClick()
{
    emit historyRequested();
}

void TForm1::ReturnFromHistory()
{
    activateWindow();
    ComboBox4->setFocus();
}

// Keys, clicks and closing

void TForm1::btSluitClick()
{
    close();
}

namespace {

bool isViewSwitchKey(const QKeyEvent& key)
{
    // Alt+4 is "4 K"'s own key; it reaches the window only while the button is hidden (six cards).
    return (key.key() == Qt::Key_Plus && (key.modifiers() & Qt::KeypadModifier))
           || (key.key() == Qt::Key_4 && key.modifiers() == Qt::AltModifier);
}

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
           && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

bool TForm1::FormKeyDown(QWidget* target, const QKeyEvent& key)
{
    // Space and Enter press the focused button, check box or radio item, as
    // everywhere on the desktop; elsewhere Space shows the Magic card.
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        if (isEnter(key)) {
            auto* push = qobject_cast<QPushButton*>(button);
            if (push && push->autoDefault())
                return false; // it presses itself
            button->click();
            return true;
        }
    } else if (key.key() == Qt::Key_Space) {
        emit magicCardRequested();
    }
    if (isViewSwitchKey(key)) {
        ToggleCardView();
        return true;
    }
    return false;
}

bool TForm1::ComboBoxKeyDown(int n, const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right)
        return false;
    const int next = key.key() == Qt::Key_Left ? (n + 2) % 4 + 1 : n % 4 + 1;
    (next == 4 ? static_cast<QWidget*>(ComboBox4) : cardBox(next))->setFocus();
    return true;
}

bool TForm1::popupKeyDown(const QWidget* target, const QKeyEvent& key)
{
    // Space acts as everywhere in the window, also while a box's list is dropped down.
    if (key.key() != Qt::Key_Space)
        return false;
    for (int n = 1; n <= 4; ++n) {
        CardComboBox* box = n == 4 ? ComboBox4 : cardBox(n);
        if (box->view()->isVisible() && box->view()->window() == target->window()) {
            box->hidePopup();
            emit magicCardRequested();
            return true;
        }
    }
    return false;
}

bool TForm1::previewKey(QWidget* target, const QKeyEvent& key)
{
    int box = 0;
    for (const QWidget* w = target; w && w != this && box == 0; w = w->parentWidget()) {
        for (int n = 1; n <= 4; ++n) {
            if (w == (n == 4 ? static_cast<QWidget*>(ComboBox4) : cardBox(n)))
                box = n;
        }
    }
    // A key the window used goes no further: a box would take the numpad plus as typed text.
    if (FormKeyDown(target, key))
        return true;
    if (box == 0)
        return false;
    // An Alt key no button took (one hidden on this deck) would type its letter into the box.
    const bool altLetter = (key.modifiers() & Qt::AltModifier) && !key.text().isEmpty() && key.text().front().isPrint();
    if (altLetter)
        return true;
    return ComboBoxKeyDown(box, key);
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
    // Labels pass their clicks on to the window; only the bare background counts.
    if (!childAt(event->position().toPoint()))
        FormClick();
    QWidget::mousePressEvent(event);
}

void TForm1::FormClick()
{
    emit magicCardCloseRequested();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    // The other windows belong to this one and go with it, so the program ends.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            w->hide();
    }
    QWidget::closeEvent(event);
}

void TForm1::FormClose()
{
    // The backup lives for one run of the program, and only this copy's backup is its to remove.
    if (auto error = m_services.listStore->removeOwnBackup())
        m_services.showMessage(error->message());
}

} // namespace ui
