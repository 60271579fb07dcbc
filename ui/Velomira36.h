// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main/Velomira.h"

#include <QString>

#include <functional>

namespace ui {

class TAboutBox;
class THelpInf;
class CardInfoWindow;
class TVerleden;
class TAnalyseBox;
class JournalWindow;
class StatisticsWindow;
class OwnPicturesChooser;

/// The application-wide settings the program starts with: its name, menu entry,
/// window icon, style and fonts.
void PrepareApplication();

/// Has Qt draw its own texts (its dialogs' buttons, a text field's menu) in
/// Dutch, from qtbase_nl.qm in `folder`; false, and English, without it.
bool LoadQtTranslation(const QString& folder);

class Velomira36;

/// Starts the program: the toolkit, the application-wide settings and the
/// windows, the main window shown; returns when the program ends. `beforeShow`
/// sees the program just before its main window first shows.
int RunProgram(int& argc, char** argv, const std::function<void(Velomira36&)>& beforeShow = {});

/// The program: its six windows, wired together.
class Velomira36 {
public:
    explicit Velomira36(Services services = DefaultServices());
    ~Velomira36();
    Velomira36(const Velomira36&) = delete;
    Velomira36& operator=(const Velomira36&) = delete;

    /// Shows the main window only; its first showing draws the first layout.
    void show();

    TForm1* Form1;
    TAboutBox* AboutBox;
    // Built when first opened: most starts open none of them, and building
    // them took a tenth of the time to the first layout.
    TVerleden* history();
    TAnalyseBox* analysis();
    THelpInf* help();
    CardInfoWindow* cardInfo();
    JournalWindow* journal();
    /// "Statistiek", on the list window's watch.
    StatisticsWindow* statistics();
    /// Carries out the own deck's menu entries; none when the services have no own decks.
    OwnPicturesChooser* ownPictures = nullptr;

private:
    void connectOwnDecks();
    TVerleden* m_history = nullptr;
    TAnalyseBox* m_analysis = nullptr;
    THelpInf* m_help = nullptr;
    CardInfoWindow* m_cardInfo = nullptr;
    JournalWindow* m_journal = nullptr;
    StatisticsWindow* m_statistics = nullptr;
    /// The deck the list window shows, else the main window's.
    void showStatistics();
};

} // namespace ui
