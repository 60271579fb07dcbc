// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Velomira36.h"

#include "ui/Analyse.h"
#include "ui/CardInfo.h"
#include "ui/FontConfigWarmUp.h"
#include "ui/Info.h"
#include "ui/MCard.h"
#include "ui/Theme.h"
#include "ui/history/CopiesPanel.h"
#include "ui/history/History.h"
#include "ui/journal/JournalWindow.h"
#include "ui/statistics/Statistics.h"
#include "ui/owndeck/OwnDecks.h"
#include "ui/owndeck/OwnPicturesChooser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace ui {

// Starts the application, builds the main window and connects the other windows to it. RunProgram
// creates the QApplication first, since the settings, the translation and the widgets need it,
// then builds Velomira36 and enters the event loop. The constructor turns the main window's
// signals into calls on the other windows, most of which are built by their accessor at first use.
// Form1 is the parent of those windows and holds the services they are given, so it has to exist
// before them.
void PrepareApplication()
{
    // The card pictures are pictures to a screen reader, named by their captions.
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
        // The name must match the class with its namespace, as Qt's meta-object gives it. The
        // widget test makes the cast below valid.
        if (className == QLatin1String("ui::CardView") && object && object->isWidgetType())
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
        // Null leaves the object to Qt's own accessibility support.
        return nullptr;
    });
    QApplication::setApplicationName(QStringLiteral("Velomira36"));
    // Docks and task bars match the windows to the installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velomira36.velomira36"));
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();)
        icon.addFile(it.next());
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LoadFonts();
}

bool LoadQtTranslation(const QString& folder)
{
    // An installed translator must live as long as it is in use, so the application owns it; one
    // that fails to load is deleted at once.
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral("qtbase_nl"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

int RunProgram(int& argc, char** argv, const std::function<void(Velomira36&)>& beforeShow)
{
    FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    // Waited for before PrepareApplication, which loads the fonts.
    fonts.wait();
    PrepareApplication();
    LoadQtTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Declared after app, so it is destroyed before it: widgets may not outlive the QApplication.
    Velomira36 program;
    if (beforeShow)
        beforeShow(program);
    program.show();
    return QApplication::exec();
}

// Form1 is declared before AboutBox in the class and so is initialised first, which AboutBox needs
// for its parent. The services have been moved into Form1, so from here on they are read through
// Form1->services().
Velomira36::Velomira36(Services services)
    : Form1(new TForm1(std::move(services)))
    // The other windows belong to the main window, so they go with it and never keep the program alive.
    , AboutBox(new TAboutBox(Form1))
{
    QObject::connect(Form1, &TForm1::magicCardChanged, AboutBox, &TAboutBox::showMagicCard);
    QObject::connect(Form1, &TForm1::magicCardRequested, AboutBox, &TAboutBox::showWindow);
    QObject::connect(Form1, &TForm1::magicCardCloseRequested, AboutBox, &QWidget::close);
    QObject::connect(Form1, &TForm1::helpRequested, Form1, [this] { help()->showCentredOn(Form1); });
    QObject::connect(Form1, &TForm1::historyRequested, Form1, [this] { history()->OpenHistory(); });
    QObject::connect(Form1, &TForm1::cardInfoRequested, Form1,
                     [this](int deck, int card) { cardInfo()->showCard(deck, card); });
    // A window not built yet has no list to keep up to date.
    QObject::connect(Form1, &TForm1::saveEnded, Form1, [this] {
        // A hidden list window is left alone, while a journal that has been built is refreshed
        // whether or not it is on show.
        if (m_history && m_history->isVisible())
            m_history->OpenHistory();
        if (m_journal)
            m_journal->refresh();
    });
    QObject::connect(Form1, &TForm1::journalRequested, Form1, [this] { journal()->OpenJournal(); });
    OfferCopiesOnceShown(Form1, Form1->services(), [this] { history()->OpenHistory(); });
    connectOwnDecks();
}

void Velomira36::connectOwnDecks()
{
    const Services& services = Form1->services();
    // Without own decks nothing is connected and ownPictures stays null.
    if (!services.ownDecks)
        return;
    OwnDecks* decks = services.ownDecks.get();
    ownPictures = new OwnPicturesChooser(services.ownDecks, services.showMessage, Form1);
    QObject::connect(Form1, &TForm1::ownPicturesRequested, ownPictures, &OwnPicturesChooser::chooseOwn);
    QObject::connect(Form1, &TForm1::builtInPicturesRequested, ownPictures, &OwnPicturesChooser::chooseBuiltIn);
    // Every window that shows the deck shows its new pictures; the Magic card window follows the main window.
    QObject::connect(decks, &OwnDecks::changed, Form1, &TForm1::ShowDeckPicturesAgain);
    QObject::connect(decks, &OwnDecks::pictureBroken, Form1, [show = services.showMessage](int, const QString& file) {
        show(QStringLiteral("Een eigen afbeelding ontbreekt of is beschadigd:\n%1\n"
                            "Daar wordt de ingebouwde afbeelding getoond.")
                 .arg(file));
    });
}

TVerleden* Velomira36::history()
{
    // The connections are made together with the window, so each exists once; outside this block,
    // every call would add another and the handlers would run several times.
    if (!m_history) {
        m_history = new TVerleden(Form1->services(), Form1);
        QObject::connect(m_history, &TVerleden::analyseRequested, Form1,
                         [this] { analysis()->showAnalysis(m_history->listTotal()); });
        QObject::connect(m_history, &TVerleden::layoutReopened, Form1, &TForm1::ShowSavedLayout);
        QObject::connect(m_history, &TVerleden::lineReopened, Form1, &TForm1::NoteReopenedLine);
        QObject::connect(m_history, &TVerleden::unreadableLineReopened, Form1, &TForm1::ShowNamesForReopen);
        QObject::connect(m_history, &TVerleden::closed, Form1, &TForm1::ReturnFromHistory);
        QObject::connect(m_history, &TVerleden::journalRequested, Form1, [this] { journal()->OpenJournal(); });
        QObject::connect(m_history, &TVerleden::statisticsRequested, Form1, [this] { showStatistics(); });
    }
    return m_history;
}

TAnalyseBox* Velomira36::analysis()
{
    if (!m_analysis) {
        m_analysis = new TAnalyseBox(Form1->services(), Form1);
        // Closing the analysis brings the list window back in front, without going through
        // OpenHistory.
        QObject::connect(m_analysis, &TAnalyseBox::closed, Form1, [this] {
            TVerleden* window = history();
            window->show();
            window->raise();
            window->activateWindow();
        });
        QObject::connect(m_analysis, &TAnalyseBox::statisticsRequested, Form1, [this] { showStatistics(); });
    }
    return m_analysis;
}

JournalWindow* Velomira36::journal()
{
    // The journal uses the list window's watcher, so building it also builds the list window,
    // though without showing it here.
    if (!m_journal) {
        m_journal = new JournalWindow(Form1->services(), history()->listWatcher(), Form1);
        // The reading is reopened exactly as from the list window.
        QObject::connect(m_journal, &JournalWindow::layoutReopened, Form1, &TForm1::ShowSavedLayout);
        QObject::connect(m_journal, &JournalWindow::unreadableLineReopened, Form1, &TForm1::ShowNamesForReopen);
    }
    return m_journal;
}

StatisticsWindow* Velomira36::statistics()
{
    if (!m_statistics)
        m_statistics = new StatisticsWindow(Form1->services(), history()->listWatcher(), Form1);
    return m_statistics;
}

void Velomira36::showStatistics()
{
    // Deck 0 is a valid deck, so only a negative value falls back: -1 takes the main window's
    // deck, 0 stays 0.
    const int listDeck = history()->shownDeck();
    statistics()->showStatistics(listDeck >= 0 ? listDeck : Form1->reading().deck());
}

THelpInf* Velomira36::help()
{
    if (!m_help)
        m_help = new THelpInf(Form1);
    return m_help;
}

CardInfoWindow* Velomira36::cardInfo()
{
    if (!m_cardInfo)
        m_cardInfo = new CardInfoWindow(Form1->services().loadImage2x, Form1);
    return m_cardInfo;
}

Velomira36::~Velomira36()
{
    // The other windows are children of Form1 and are deleted with it; deleting them here as well
    // would free them twice.
    delete Form1;
}

void Velomira36::show()
{
    Form1->show();
}

} // namespace ui
