// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/data.h"
#include "export/layout_text.h"
#include "layout/count.h"
#include "layout/draw.h"
#include "ui/CardView.h"
#include "ui/Services.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace saved {
class ListStore;
struct CardCode;
}

namespace ui {

class BlossomChoice;
class CardBoard;
class CardComboBox;
class CardView;

/// The top-left corner of the main window on a screen of this size: centred
/// when the screen has room for its full height, else in the corner.
QPoint MainWindowPlace(QSize screen);

/// The main window.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The shared state of the layout, for the other windows.
    const layout::PositionValues& layoutCards() const { return LayoutCards; }
    const layout::PositionValues& magicTerms() const { return MagicTerms; }
    int blossomNumber() const { return BlossomNumber; }
    int ownNumber() const;
    int deckOffset() const { return DeckOffset; }
    int magicNumber() const { return MagicNumber; }
    bool alreadySaved() const { return AlreadySaved; }
    void setAlreadySaved(bool saved) { AlreadySaved = saved; }
    bool relabelAllowed() const { return RelabelAllowed; }
    void setRelabelAllowed(bool allowed) { RelabelAllowed = allowed; }
    bool firstLayoutShown() const { return FirstLayoutShown; }
    /// The deck box's item, -1 when it holds no valid item.
    int deckIndex() const;
    /// What the chosen deck offers (a trait of catalogue::Deck); nothing while no deck is chosen.
    bool deckOffers(bool catalogue::Deck::*trait) const;
    bool fourCardView() const { return FourCardView; }
    /// The six texts of the last build; empty before the first complete count.
    const exporting::LayoutTexts& layoutText() const { return LayoutText; }

    /// What the program's other windows share with this one: the same list store above all.
    const Services& services() const { return m_services; }

    /// A line of the history window is being reopened: the captions become the card names.
    void PrepareReopen();
    /// Shows a saved layout as a reopening does: the three cards, then the deck; it
    /// counts as saved.
    void ShowSavedLayout(const saved::CardCode& code);
    /// The history window closed: this window takes the focus back, on the deck box.
    void ReturnFromHistory();
    /// Shows the chosen deck: its captions, pictures and controls, counted anew
    /// (also what the deck-switch benchmark measures).
    void ApplyDeckChoice();


signals:
    /// The Magic card changed: its picture (no source when missing) and its name.
    void magicCardChanged(const ui::CardView::PictureSource& picture, const QString& name);
    void magicCardRequested();
    void helpRequested();
    void magicCardCloseRequested();
    /// "Open Lijst" or "LST": the history window opens with the whole list.
    void historyRequested();
    /// A save ended, saved or not: a history window on show reads the list again.
    void saveEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// Asks for a remark and adds the layout to the list; only while AlreadySaved is clear.
    void SaveLayout();

    /// The picture of card `cardNumber` of the current deck; reports a missing
    /// one at once, and gives an empty source for it.
    CardView::PictureSource LoadCardPicture(int cardNumber);
    void showPicture(int p, int cardNumber);

    void DrawCards();
    void ApplyCardChoice(int n);
    void ShowChosenCard(int n);
    void CountLayout();
    void ComputeMagicCard();
    void ComputeBlossomNumber();
    void ShowCardNameLabels();
    void ShowIsisLabels();
    void ShowKeywordLabels();
    void SetCardCursors();
    void BuildLayoutTexts();
    void ToggleCardView();
    void CopyWindowPicture();

    void FormCreate();
    void btGOClick();
    void btRndClick();
    void ComboBoxChange(int n);
    void ComboBox4Change();
    void RadioGroup2Click();
    void applyOwnNumber(int number);
    void btTrefwoordClick();
    void btResetClick();
    void cbIsisClick();
    void cbDriehoekClick();
    void btPlusClick();
    void bt10xTxtClick();
    void btVierClick();
    void btBitmapClick();
    void btSluitClick();
    void FormKeyDown(const QKeyEvent& key);
    bool ComboBoxKeyDown(int n, const QKeyEvent& key);
    bool popupKeyDown(const QWidget* target, const QKeyEvent& key);
    /// A key pressed anywhere in this window, before the control it is for.
    bool previewKey(const QWidget* target, const QKeyEvent& key);
    void FormClick();
    void FormClose();
    void showFourCardControls(bool four);
    void copyText(exporting::TextView view);
    QDateTime readClock();
    void btBewarenClick();
    void btBewr2Click();
    void btOpenenClick();
    void btLstClick();
    void connectSavedLayouts();
    /// Selects item `index` of box n (1..3 the cards, 4 the deck) without its change handler.
    void selectBoxItem(int n, int index);

    void buildControls();
    void buildCardBoxes();
    void buildCardViews();
    void buildViewButtons();
    void buildFileButtons();
    void buildBlossomChoice();
    void buildDeckButtons();
    void connectControls();
    QPushButton* makeButton(const char* name, const QString& caption, const QString& hint, int x, int y, int width,
                            int height, bool flat = false);
    void setPosition(int p, int card);
    void DrawKeywords();
    CardComboBox* cardBox(int n) const { return m_cardBoxes[static_cast<size_t>(n - 1)]; }
    CardView* image(int p) const;
    QLabel* label(int p) const;

    Services m_services;
    catalogue::DeckLists m_deckLists;
    layout::DrawGenerator m_random;
    bool m_firstShowDone = false;
    // One clock reading serves a whole handler, so its blossom number and its texts' date agree.
    std::optional<QDateTime> m_clockReading;

    // Shared state.
    layout::PositionValues LayoutCards;
    layout::PositionValues MagicTerms;
    int BlossomNumber = 0;
    bool AlreadySaved = false;
    bool RelabelAllowed = false;
    bool FirstLayoutShown = false;
    bool FourCardView = false;
    std::array<int, 3> ChosenIndex{};
    std::array<int, 3> LastValidIndex{};
    int DeckIndexCopy = -1;
    int LastValidDeck = 0;
    int DeckOffset = 0;
    int MagicNumber = 0;
    QString MagicName;
    std::array<int, 36> DrawnKeywords{};
    exporting::LayoutTexts LayoutText;

    // Controls.
    std::array<CardComboBox*, 3> m_cardBoxes{};
    CardComboBox* ComboBox4 = nullptr;
    std::unique_ptr<CardBoard> m_board;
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
