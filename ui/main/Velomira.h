// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/data.h"
#include "export/layout_text.h"
#include "export/printed_page.h"
#include "layout/count.h"
#include "layout/draw.h"
#include "model/Reading.h"
#include "saved/kept_number.h"
#include "ui/CardView.h"
#include "ui/Services.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace saved {
class ListStore;
struct CardCode;
}

namespace ui {

class BlossomChoice;
class CardBoard;
class CardComboBox;
class CardMenu;
class CardView;
class OwnDeckActions;

/// The top-left corner of the main window on a screen of this size: centred
/// when the screen has room for its full height, else in the corner.
QPoint MainWindowPlace(QSize screen);

/// The main window.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    /// The reading on show; a test or a benchmark drives the window through it as the handlers do.
    model::Reading& reading() { return *m_reading; }
    const model::Reading& reading() const { return *m_reading; }

    /// What the program's other windows share with this one: the same list store above all.
    const Services& services() const { return m_services; }

    /// Shows a saved layout, reopened from the list: its cards and deck in one
    /// step, counted once; it counts as saved. A blossom number the line kept
    /// comes back as the own number ("Getal:"), so the reading is the one saved.
    void ShowSavedLayout(const saved::CardCode& code, const saved::KeptNumber& kept = {});
    /// A reopened line without a layout: the captions go back to the card
    /// names and may be relabelled, as at the start of any reopening.
    void ShowNamesForReopen();
    /// The history window closed: this window takes the focus back, on the deck box.
    void ReturnFromHistory();
    /// A line was reopened from the list: its remark goes on the printed page
    /// while its layout is on show.
    void NoteReopenedLine(const QString& line);
    /// The reading as a printed page shows it.
    exporting::ReadingPage readingPage();
    /// The pictures of deck 0..6 changed (own ones chosen or given up): shown again when it is on show.
    void ShowDeckPicturesAgain(int deck);

signals:
    /// The Magic card changed: its picture (no source when missing) and its name.
    void magicCardChanged(const ui::CardView::PictureSource& picture, const QString& name);
    void magicCardRequested();
    void helpRequested();
    void magicCardCloseRequested();
    /// "Open Lijst" or "LST": the history window opens with the whole list.
    void historyRequested();
    /// "Dagboek": the journal opens.
    void journalRequested();
    /// A save ended, saved or not: a history window on show reads the list again.
    void saveEnded();
    /// "Kaartinfo" on a card picture (or Ctrl+I, for position 1): card 1..36 of deck 0..6.
    void cardInfoRequested(int deck, int card);
    /// "Eigen afbeeldingen voor <deck>…" in a card picture's menu, for deck 0..6.
    void ownPicturesRequested(int deck);
    /// "Ingebouwde afbeeldingen voor <deck>".
    void builtInPicturesRequested(int deck);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// Shows what changed in the reading.
    void showReading(model::Reading::Changes what);
    /// Shows the chosen deck: its controls, the card boxes' items and its cursors.
    void ApplyDeckChoice();
    /// How the keyword buttons show on a deck with tarot names: as the deck before left them, or by the rule.
    enum class KeywordButtons { AsLeft, ByRule };
    /// Shows the controls the deck on show offers: the keyword buttons for keywords, the ISIS toggle for tarot names.
    void showDeckControls(KeywordButtons keywordButtons);
    /// Shows card n (1..3) in its box, picture and caption.
    void ShowChosenCard(int n);
    /// Shows the counted layout: the captions' names, positions 4..10, the Magic card and the texts.
    void showCount();
    void showMagicCard();
    void ShowCardNameLabels();
    void ShowIsisLabels();
    void ShowKeywordLabels();
    void SetCardCursors();
    void BuildLayoutTexts();
    void showCardView();
    void showSixCardView();
    /// Shape1, Shape2 and btPlus, as the view asks.
    void showViewSwitch();
    /// The deck on show, -1 before the first layout.
    int deckIndex() const;
    /// What the deck on show offers (a trait of catalogue::Deck); nothing before the first layout.
    bool deckOffers(bool catalogue::Deck::*trait) const;

    /// Asks for a remark and adds the layout to the list; only while it is not saved yet.
    void SaveLayout();

    /// The picture of card `cardNumber` of the current deck; reports a missing
    /// one at once, and gives an empty source for it.
    CardView::PictureSource LoadCardPicture(int cardNumber);
    void showPicture(int p, int cardNumber);

    void DrawCards(bool relabel);
    void ApplyCardChoice(int n);
    void ComputeBlossomNumber(layout::BlossomRule rule);
    void ToggleCardView();
    void CopyWindowPicture();
    /// The card pictures' menu, at a point of the screen; none before the first layout.
    void openPictureMenu(int p, const QPoint& globalPos);

    void FormCreate();
    void btGOClick();
    void btRndClick();
    void ComboBoxChange(int n);
    void ComboBox4Change();
    void RadioGroup2Click(layout::BlossomRule rule);
    void btTrefwoordClick();
    void btResetClick();
    void cbIsisClick();
    void cbDriehoekClick();
    void btPlusClick();
    void bt10xTxtClick();
    void btVierClick();
    void btBitmapClick();
    void btSluitClick();
    /// true: the key is used up.
    bool FormKeyDown(QWidget* target, const QKeyEvent& key);
    bool ComboBoxKeyDown(int n, const QKeyEvent& key);
    bool popupKeyDown(const QWidget* target, const QKeyEvent& key);
    /// A key pressed anywhere in this window, before the control it is for.
    bool previewKey(QWidget* target, const QKeyEvent& key);
    void FormClick();
    void FormClose();
    void showFourCardControls(bool four);
    void copyText(exporting::TextView view);
    QDateTime readClock();
    void btBewarenClick();
    void btBewr2Click();
    void btOpenenClick();
    void btLstClick();

    // A reading on paper and as PDF (ReadingPrint.cpp).
    void buildPrintActions();
    /// False, after saying why, when no layout is on show.
    bool hasPrintableReading();
    void PrintReading();
    void SaveReadingAsPdf();
    /// The remark of the layout on show, when it was saved or reopened.
    QString printedRemark() const;

    void buildControls();
    void buildCardBoxes();
    void buildCardViews();
    void buildPictureMenu();
    void buildViewButtons();
    void buildFileButtons();
    void buildBlossomChoice();
    void buildDeckButtons();
    void connectControls();
    void setPosition(int p, int card);
    void DrawKeywords();
    CardComboBox* cardBox(int n) const { return m_cardBoxes[static_cast<size_t>(n - 1)]; }
    CardView* image(int p) const;
    QLabel* label(int p) const;

    Services m_services;
    model::Reading* m_reading;
    catalogue::DeckLists m_deckLists;
    layout::DrawGenerator m_random;
    bool m_firstShowDone = false;
    int m_tenCardHeight = 671; // the client height of the ten-card view, as the window starts
    // One clock reading serves a whole handler, so its blossom number and its texts' date agree.
    std::optional<QDateTime> m_clockReading;

    bool FirstLayoutShown = false;
    QString MagicName;
    std::array<int, catalogue::CardCount> DrawnKeywords{};
    exporting::LayoutTexts LayoutText;
    // The remark of the layout last saved or reopened, with that layout's deck and cards.
    struct KnownRemark {
        QString remark;
        int deck = -1;
        std::array<int, 3> cards{};
    };
    std::optional<KnownRemark> m_knownRemark;

    // Controls.
    std::array<CardComboBox*, 3> m_cardBoxes{};
    CardComboBox* ComboBox4 = nullptr;
    std::unique_ptr<CardBoard> m_board;
    CardMenu* m_cardMenu = nullptr;
    OwnDeckActions* m_ownDeckActions = nullptr;
    QWidget* Shape1 = nullptr;
    QWidget* Shape2 = nullptr;
    QPushButton* btPlus = nullptr;
    QPushButton* btVier = nullptr;
    QPushButton* btHelp1 = nullptr;
    QPushButton* btLst = nullptr;
    QPushButton* btBewr2 = nullptr;
    QPushButton* btRnd = nullptr;
    QCheckBox* cbDriehoek = nullptr;
    QPushButton* btOpenen = nullptr;
    QPushButton* btBewaren = nullptr;
    QPushButton* bt10xTxt = nullptr;
    QPushButton* btDagboek = nullptr;
    QPushButton* btHelp = nullptr;
    QPushButton* btMagicCard = nullptr;
    QLabel* lbmc = nullptr;
    BlossomChoice* m_blossom = nullptr;
    QWidget* Panel1 = nullptr;
    QCheckBox* cbIsis = nullptr;
    QPushButton* btTrefwoord = nullptr;
    QPushButton* btReset = nullptr;
    QPushButton* btBitmap = nullptr;
    QPushButton* btSluit = nullptr;
};

} // namespace ui
