// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's views, keys, clipboard texts and picture, and its closing.
#include "ui/Velomira.h"

#include "saved/list_store.h"
#include "ui/BlossomChoice.h"
#include "ui/CardBoard.h"
#include "ui/CardComboBox.h"
#include "ui/OwnNumberEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QAbstractItemView>

#include <algorithm>

namespace ui {

namespace {
// The window's outer height may not exceed this; the ten-card view asks for the client height below.
constexpr int OuterHeightLimit = 710;
constexpr int TenCardClientHeight = 694;
constexpr int FourCardClientHeight = 192;
// The picture leaves out the boxes for the cards and the deck at the top.
constexpr int PictureTop = 29;
constexpr int SixCardTrim = 130;

} // namespace

void TForm1::BuildLayoutTexts()
{
    exporting::LayoutTextInput input;
    const int deck = deckIndex();
    // During the first draw no deck item is chosen yet; the box then shows the first deck's name.
    input.deckName = deck >= 0 ? ComboBox4->itemText(deck) : ComboBox4->currentText();
    const QDate today = readClock().date();
    input.year = today.year();
    input.month = today.month();
    input.day = today.day();
    for (int p = 1; p <= 10; ++p)
        input.captions[static_cast<size_t>(p - 1)] = label(p)->text();
    input.magicCaption = lbmc->text();
    input.cards = LayoutCards;
    LayoutText = exporting::BuildLayoutTexts(input);
}

void TForm1::copyText(exporting::TextView view)
{
    QGuiApplication::clipboard()->setText(LayoutText.text(view, deckOffers(&catalogue::Deck::numberedText)));
}

void TForm1::bt10xTxtClick()
{
    copyText(cbDriehoek->isChecked() ? exporting::TextView::Six : exporting::TextView::Ten);
}

void TForm1::btVierClick()
{
    copyText(exporting::TextView::Four);
    if (!FourCardView) {
        setFixedHeight(FourCardClientHeight);
        showFourCardControls(true);
        FourCardView = true;
    }
}

void TForm1::showFourCardControls(bool four)
{
    btPlus->setText(four ? QStringLiteral("10K") : QStringLiteral("4 K"));
    btPlus->setToolTip(four ? QStringLiteral("10 Kaarten+") : QStringLiteral("4 Kaarten"));
    for (QWidget* w : {static_cast<QWidget*>(btHelp1), static_cast<QWidget*>(btLst), static_cast<QWidget*>(btBewr2),
                       static_cast<QWidget*>(btVier)})
        w->setVisible(four);
}

void TForm1::ToggleCardView()
{
    if (FourCardView) {
        // The limit is on the outer height: a window manager's title bar and borders come off the client.
        const int frame = std::max(0, frameGeometry().height() - geometry().height());
        setFixedHeight(std::min(TenCardClientHeight, OuterHeightLimit - frame));
        showFourCardControls(false);
        FourCardView = false;
    } else {
        setFixedHeight(FourCardClientHeight);
        showFourCardControls(true);
        FourCardView = true;
    }
    cardBox(1)->setFocus();
}

void TForm1::btPlusClick()
{
    ToggleCardView();
}

void TForm1::cbDriehoekClick()
{
    const bool six = cbDriehoek->isChecked();
    for (QWidget* w : {Shape1, Shape2, static_cast<QWidget*>(btPlus)})
        w->setVisible(!six);
    m_board->setSixCardView(six);
    ComputeMagicCard();
    BuildLayoutTexts();
}

void TForm1::CopyWindowPicture()
{
    QWidget* const controls[] = {Shape1, Shape2, btPlus, cbDriehoek, btOpenen, btBewaren, bt10xTxt, btHelp, btMagicCard,
                                 btRnd, Panel1, cbIsis, btTrefwoord, btReset, m_blossom->group(),
                                 m_blossom->ownNumberEdit(), btBitmap, btSluit};
    for (QWidget* w : controls)
        w->hide();
    // The window is rendered, not read from the screen, so a covering window cannot spoil the picture.
    const bool six = cbDriehoek->isChecked();
    const int trim = six ? SixCardTrim : 0;
    const QRect area(0, PictureTop, width() - trim, height() - PictureTop - trim);
    QGuiApplication::clipboard()->setImage(grab(area).toImage());

    // Shown by the rules, not as they were before: a control left over from the previous deck goes.
    for (QWidget* w : {Shape1, Shape2, static_cast<QWidget*>(btPlus)})
        w->setVisible(!six);
    for (QWidget* w : {static_cast<QWidget*>(cbDriehoek), static_cast<QWidget*>(btOpenen),
                       static_cast<QWidget*>(btBewaren), static_cast<QWidget*>(bt10xTxt), static_cast<QWidget*>(btHelp),
                       static_cast<QWidget*>(btMagicCard), static_cast<QWidget*>(btRnd)})
        w->show();
    const bool keywords = deckOffers(&catalogue::Deck::hasKeywords);
    const bool tarotNames = deckOffers(&catalogue::Deck::hasTarotNames);
    btTrefwoord->setVisible(keywords);
    btReset->setVisible(keywords);
    Panel1->setVisible(tarotNames);
    cbIsis->setVisible(tarotNames);
    for (QWidget* w : {static_cast<QWidget*>(m_blossom->group()), static_cast<QWidget*>(m_blossom->ownNumberEdit()),
                       static_cast<QWidget*>(btBitmap), static_cast<QWidget*>(btSluit)})
        w->show();
    m_services.showMessage(QStringLiteral("Afbeelding is gekopieerd naar Klembord."));
}

void TForm1::btBitmapClick()
{
    CopyWindowPicture();
}

void TForm1::btSluitClick()
{
    close();
}

void TForm1::FormKeyDown(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape)
        close();
    if (key.key() == Qt::Key_Space)
        emit magicCardRequested();
    if (key.key() == Qt::Key_Plus && (key.modifiers() & Qt::KeypadModifier))
        ToggleCardView();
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

bool TForm1::previewKey(const QWidget* target, const QKeyEvent& key)
{
    int box = 0;
    for (const QWidget* w = target; w && w != this && box == 0; w = w->parentWidget()) {
        for (int n = 1; n <= 4; ++n) {
            if (w == (n == 4 ? static_cast<QWidget*>(ComboBox4) : cardBox(n)))
                box = n;
        }
    }
    FormKeyDown(key);
    if (box == 0)
        return false;
    // The box would take the numpad plus as typed text and lose its card.
    if (key.key() == Qt::Key_Plus && (key.modifiers() & Qt::KeypadModifier))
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
