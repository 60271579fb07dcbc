// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QVariant>
#include <QWidget>

#include <span>

namespace ui {

namespace {

// The key a button was given, kept beside it so a new caption cannot take it away.
constexpr const char* AssignedKey = "velomiraKey";

struct ControlKey {
    const char* control;
    QKeyCombination key;
};

// An action of a window's context menu, its key working anywhere in the window.
struct ActionKey {
    const char* action;
    QKeyCombination key;
};

struct ControlName {
    const char* control;
    const char* name;                  // nullptr: the caption names it
    const char* description = nullptr; // nullptr: the hint describes it
};

// Alt+letter in the main window: its card boxes are line edits, which keep
// Ctrl+A, Ctrl+C, Ctrl+K, Ctrl+Z and the like for themselves. Esc, Space,
// numpad plus, the arrows and Alt+B / Alt+O keep their meaning. None is a
// screen reader's (Insert, Caps Lock, the keypad) or a desktop's (Alt+F-keys,
// Alt+Tab, Alt+Space); Alt+D, Alt+E and Alt+I are kept for windows to come.
constexpr ControlKey MainWindowKeys[] = {
    {"btHelp", Qt::Key_F1},
    {"bt10xTxt", Qt::ALT | Qt::Key_K},
    {"btVier", Qt::ALT | Qt::Key_T}, // shown, and so keyed, in the four-card view only
    {"btBitmap", Qt::ALT | Qt::Key_A},
    {"btRnd", Qt::ALT | Qt::Key_R},
    {"btReset", Qt::ALT | Qt::Key_N},
    {"rbGetal", Qt::ALT | Qt::Key_G},
    {"btTrefwoord", Qt::ALT | Qt::Key_W}, // "trefWoord": the R is "Rnd"'s
    {"cbDriehoek", Qt::ALT | Qt::Key_6},
    {"btMagicCard", Qt::ALT | Qt::Key_M},
    {"btPlus", Qt::ALT | Qt::Key_4}, // the view switch without a keypad; also "10K" back
    {"btDagboek", Qt::ALT | Qt::Key_D},
};

constexpr ControlName MainWindowNames[] = {
    {"ComboBox1", "Kaart 1"},
    {"ComboBox2", "Kaart 2"},
    {"ComboBox3", "Kaart 3"},
    {"ComboBox4", "Kaartspel"},
    {"btBitmap", "Afbeelding"},
    {"btHelp", "Help"},
    {"btHelp1", "Help"},
    {"btReset", "Kaartnamen"},
    {"cbIsis", "Tarotnamen"},
    {"btMagicCard", "Magic Card"},
};

constexpr ActionKey MainWindowActionKeys[] = {
    {"actAfdrukken", Qt::CTRL | Qt::Key_P},
    {"actOpslaanPdf", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
};

// The desktop's keys where it has one; Alt+letter for the rest, the same
// letter for the same job in every window (K copies).
constexpr ControlKey HistoryKeys[] = {
    {"btWisSel", Qt::Key_Delete},
    {"btBewerk", Qt::Key_F2},
    {"btHerstel", Qt::CTRL | Qt::Key_Z},
    {"btOpZoek", Qt::CTRL | Qt::Key_F},
    {"btKopieLst", Qt::ALT | Qt::Key_K},
    {"btWisLst", Qt::ALT | Qt::Key_W},
    {"btAnaliese", Qt::ALT | Qt::Key_A},
    {"btStatistiek", Qt::ALT | Qt::Key_I},
    {"btDagboek", Qt::ALT | Qt::Key_D},
};

constexpr ActionKey HistoryActionKeys[] = {
    {"actLijstAfdrukken", Qt::CTRL | Qt::Key_P},
    {"actLijstPdf", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
    {"actLijstCsv", Qt::CTRL | Qt::Key_E},
};

constexpr ControlName HistoryNames[] = {
    {"RadioDecks", "Kaartspel filter"},
    {"lbxLijst", "Bewaarde leggingen"},
};

constexpr ControlKey AnalysisKeys[] = {
    {"btKoppie", Qt::ALT | Qt::Key_K},
    {"btFilter", Qt::ALT | Qt::Key_F},
    {"btLess", Qt::ALT | Qt::Key_V}, // the year before: "vorig"
    {"btMore", Qt::ALT | Qt::Key_N}, // the year after: N, as "volgend" shares the V
    {"OKButton", Qt::Key_Escape},    // Enter, its default, stays
    {"btStatistiek", Qt::ALT | Qt::Key_I},
};

constexpr ControlName AnalysisNames[] = {
    {"lbAnalyse", "Aantallen per kaart"},
    {"btLess", "Vorig jaar"},
    {"btMore", "Volgend jaar"},
    {"rbDef", nullptr, "Volgorde van de lijst"},
    {"rbToon", nullptr, "Volgorde van de lijst"},
    {"rbSort", nullptr, "Volgorde van de lijst"},
};

// K copies the counts and A the picture, as in the other windows; B saves ("Bewaren").
constexpr ControlKey StatisticsKeys[] = {
    {"btKopieerAantallen", Qt::ALT | Qt::Key_K},
    {"btKopieerGrafiek", Qt::ALT | Qt::Key_A},
    {"btPng", Qt::ALT | Qt::Key_B},
    {"btSvg", Qt::ALT | Qt::Key_G},
};

constexpr ControlName StatisticsNames[] = {
    {"cbKaartspel", "Kaartspel"},
    {"cbPeriode", "Periode"},
    {"sbJaar", "Jaar"},
    {"deVan", "Van datum"},
    {"deTot", "Tot en met datum"},
    {"cbVolgorde", "Volgorde van de kaarten"},
    {"cbVerloopKaart", "Kaart voor het verloop"},
    {"grAantallen", "Grafiek van de aantallen per kaart", "De getallen staan ook in de tabel Aantallen per kaart"},
    {"grVerloop", "Grafiek van het verloop", "De getallen staan ook in de tabel Verloop per periode"},
    {"tvAantallen", "Aantallen per kaart", "Kies een kaart voor het verloop"},
    {"tvVerloop", "Verloop per periode"},
};

// The journal: the list window's keys for the same jobs; Enter in the table opens.
constexpr ControlKey JournalKeys[] = {
    {"btWissen", Qt::Key_Delete},
    {"btBewerk", Qt::Key_F2},
};

constexpr ControlName JournalNames[] = {
    {"btOpenen", nullptr, "Open de legging in het hoofdvenster (Enter in de tabel)"},
};

// Qt clicks a button on its shortcut a tenth of a second later, after showing
// it pressed; keys typed meanwhile (a fast typist, xdotool) would reach the
// control the click then leaves behind. The click comes at once.
class ClickAtOnce : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (event->type() != QEvent::Shortcut || !button || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        if (button->isEnabled())
            button->click(); // the focus stays where the user is
        return true;
    }
};

QWidget& control(QWidget& window, const char* name)
{
    auto* found = window.findChild<QWidget*>(QLatin1String(name));
    Q_ASSERT_X(found, "ui::control", name);
    return *found;
}

void nameControl(QWidget& window, QWidget& w, const QString& name)
{
    w.setAccessibleName(name);
    auto* box = qobject_cast<QComboBox*>(&w);
    if (!box)
        return;
    // On Linux Qt gives a combo box its current text as its name and takes what
    // the box is for from the label whose buddy it is: an unseen label, then.
    // Its line edit, the box's focus child, gets the name too.
    auto* label = new QLabel(name, &window);
    label->setBuddy(box);
    label->hide();
    if (QLineEdit* edit = box->lineEdit())
        edit->setAccessibleName(name);
}

void assign(QWidget& window, std::span<const ControlKey> keys, std::span<const ControlName> names)
{
    for (const ControlName& row : names) {
        QWidget& w = control(window, row.control);
        if (row.name)
            nameControl(window, w, QLatin1String(row.name));
        if (row.description)
            w.setAccessibleDescription(QLatin1String(row.description));
    }
    auto* clickAtOnce = new ClickAtOnce(&window);
    for (const ControlKey& row : keys) {
        auto* button = qobject_cast<QAbstractButton*>(&control(window, row.control));
        Q_ASSERT_X(button, "ui::assign", row.control);
        button->installEventFilter(clickAtOnce);
        const QKeySequence key(row.key);
        button->setProperty(AssignedKey, key);
        button->setShortcut(key);
        // The screen reader names the key from the binding; the description stays the plain hint.
        // Qt reports no binding for a check box's or radio item's toggle: their description says the key.
        // A description other than the plain hint is composed by the control's owner, who
        // hears of the new hint (QEvent::ToolTipChange): the blossom items lead with the number.
        const QString hint = button->toolTip();
        const QString described = button->accessibleDescription();
        button->setToolTip(HintWithKey(hint, key));
        if (button->isCheckable() && (described.isEmpty() || described == hint))
            button->setAccessibleDescription(button->toolTip());
        else if (described.isEmpty() && !hint.isEmpty())
            button->setAccessibleDescription(hint);
    }
}

void assignActions(QWidget& window, std::span<const ActionKey> keys)
{
    for (const ActionKey& row : keys) {
        auto* action = window.findChild<QAction*>(QLatin1String(row.action));
        Q_ASSERT_X(action, "ui::assignActions", row.action);
        action->setShortcut(QKeySequence(row.key));
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

} // namespace

void SetCaption(QAbstractButton& button, const QString& caption, const QString& hint)
{
    button.setText(caption);
    const QVariant assigned = button.property(AssignedKey);
    const QKeySequence key = assigned.isValid() ? assigned.value<QKeySequence>() : QKeySequence();
    if (!key.isEmpty())
        button.setShortcut(key);
    if (hint.isEmpty())
        return;
    button.setAccessibleDescription(hint);
    button.setToolTip(key.isEmpty() ? hint : HintWithKey(hint, key));
}

QString HintWithKey(const QString& hint, const QKeySequence& key)
{
    const QString keyLine = QStringLiteral("Sneltoets: ") + key.toString(QKeySequence::NativeText);
    return hint.isEmpty() ? keyLine : hint + QLatin1Char('\n') + keyLine;
}

void AssignMainWindowKeys(QWidget& form1)
{
    assign(form1, MainWindowKeys, MainWindowNames);
    assignActions(form1, MainWindowActionKeys);
}

void AssignHistoryKeys(QWidget& verleden)
{
    assign(verleden, HistoryKeys, HistoryNames);
    assignActions(verleden, HistoryActionKeys);
}

void AssignAnalysisKeys(QWidget& analyseBox)
{
    assign(analyseBox, AnalysisKeys, AnalysisNames);
}

void AssignStatisticsKeys(QWidget& statistiek)
{
    assign(statistiek, StatisticsKeys, StatisticsNames);
};

void AssignJournalKeys(QWidget& dagboek)
{
    assign(dagboek, JournalKeys, JournalNames);
}

} // namespace ui
