// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's list operations: delete, clear, restore, edit, copy,
// search and the way to the analysis. The window's building and the showing
// of its lines are in History.cpp.
#include "ui/history/History.h"

#include "saved/messages.h"
#include "saved/reading_rules.h"
#include "ui/Keys.h"
#include "ui/RemarkEdit.h"
#include "ui/StoreStep.h"
#include "ui/history/ListLinesModel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <utility>

namespace ui {

namespace {

const QString ConfirmTitle = QStringLiteral("Lijst");

// Keeps the window disabled while a confirmation is open, and enables it
// again however the operation ends.
class DisabledWhileAsking {
public:
    explicit DisabledWhileAsking(QWidget* window, QWidget* focus)
        : m_window(window)
        , m_focus(focus)
    {
        m_window->setEnabled(false);
    }
    ~DisabledWhileAsking()
    {
        m_window->setEnabled(true);
        m_focus->setFocus(); // disabling took it away
    }
    DisabledWhileAsking(const DisabledWhileAsking&) = delete;
    DisabledWhileAsking& operator=(const DisabledWhileAsking&) = delete;

private:
    QWidget* m_window;
    QWidget* m_focus;
};

// Marks the window busy while one of its dialogs is open, so the list is not
// reloaded under the user's choice.
class BusyWhileAsking {
public:
    explicit BusyWhileAsking(bool& busy)
        : m_busy(busy)
        , m_was(std::exchange(busy, true))
    {
    }
    ~BusyWhileAsking() { m_busy = m_was; }
    BusyWhileAsking(const BusyWhileAsking&) = delete;
    BusyWhileAsking& operator=(const BusyWhileAsking&) = delete;

private:
    bool& m_busy;
    bool m_was;
};

} // namespace

bool TVerleden::confirm(const QString& text, const QString& detail) const
{
    return m_services.confirm
           && m_services.confirm(Question{.look = Question::Look::Warning,
                                          .title = ConfirmTitle,
                                          .text = text,
                                          .detail = detail,
                                          .safeDefault = true});
}

std::optional<saved::ListState> TVerleden::readListOrReport() const
{
    saved::ListOutcome file = store().load();
    if (file.error()) {
        showFileError(*file.error());
        return std::nullopt;
    }
    return std::move(file).value();
}

std::optional<saved::ListState> TVerleden::fileBehind(const saved::HistoryView& view) const
{
    if (view.lines.isEmpty())
        return std::nullopt;
    // Lines on show that are the whole file stand for it while it is still
    // the very file they were read from; the guarded step checks its bytes.
    const saved::ListLines& shown = m_model->lines();
    const saved::ListVersion& loaded = m_watcher->loaded();
    if (holdsWholeFile() && loaded.identity && shown.holdsEveryLine() && saved::fileIdentity(listPath()) == loaded.identity)
        return saved::ListState::asRead(shown, loaded);
    return readListOrReport();
}

bool TVerleden::stillAsShown(const saved::ListState& fresh)
{
    if (fresh.stamp == m_watcher->loaded().stamp)
        return true;
    showFreshLines(fresh.lines, fresh.version());
    showMessage(saved::listChangedMessage());
    return false;
}

bool TVerleden::takeOutcome(const saved::ListOutcome& outcome, const QString& changedMessage)
{
    if (outcome.error()) {
        // Nothing was written to the list, so the window keeps what it shows.
        showFileError(*outcome.error());
        return false;
    }
    if (outcome->changedOutside) {
        showFreshLines(outcome->lines, outcome->version());
        showMessage(changedMessage);
        return false;
    }
    return true;
}

void TVerleden::btWisSelClick()
{
    const saved::HistoryView view = currentView();
    const auto read = fileBehind(view);
    if (!read)
        return;
    // The selection of "<< Alles >>" is rows of the list as the window read
    // it; on another list they would be other lines.
    if (view.showsAllLines && !stillAsShown(*read))
        return;
    const saved::DeletePlan plan = saved::planDeleteSelection(view, read->lines);
    if (!view.showsAllLines) {
        // Choosing "<< Alles >>" reloads the file, which was just read.
        chooseAllItemQuietly();
        showDeckLines(plan.lines, read->version());
    }
    if (plan.locatedLine > 0 && plan.locatedLine <= plan.lines.size())
        selectRows(plan.rows, plan.locatedLine - 1);

    const DisabledWhileAsking disabled(this, lbxLijst);
    const BusyWhileAsking busy(m_busy);
    if (!plan.needsConfirmation()
        || !confirm(QStringLiteral("Selectie wordt verwijderd!"), saved::deleteSelectionDetail(plan.rows.size())))
        return;
    const saved::ListOutcome outcome =
        RunStoreStep([&store = store(), &read, &plan] { return store.deleteRows(read->stamp, plan.rows, &plan.lines); });
    if (!takeOutcome(outcome, saved::listChangedMessage()))
        return;
    reloadList(outcome->lines, outcome->version(), saved::changedListCaption(outcome->lines.size()));
}

void TVerleden::btWisLstClick()
{
    if (!holdsWholeFile() && !OpenHistory())
        return;
    if (m_model->rowCount() == 0)
        return;
    const DisabledWhileAsking disabled(this, lbxLijst);
    const BusyWhileAsking busy(m_busy);
    if (!confirm(QStringLiteral("Alle Leggingen Wissen?!"), saved::clearListDetail(m_model->rowCount())))
        return;
    // The user agreed to clear the lines the window shows: only those.
    const saved::ListOutcome outcome = RunStoreStep([&store = store(), shown = m_watcher->loaded().stamp] { return store.clear(shown); });
    if (!takeOutcome(outcome, saved::listChangedNothingClearedMessage()))
        return;
    showLines({.lines = outcome->lines,
               .shown = m_shown,
               .version = outcome->version(),
               .caption = saved::changedListCaption(outcome->lines.size())});
}

QString TVerleden::restoreDetail() const
{
    // Counted before the question, outside any step; the restore reads the backup again.
    const auto backup = saved::readListLines(store().files().backupPath);
    if (!backup.ok() || !backup.found())
        return {}; // the restore then says what is wrong
    const auto list = saved::readListLines(store().files().listPath);
    return saved::restoreDetail(backup->size(), list.ok() && list.found() ? list->size() : 0);
}

void TVerleden::btHerstelClick()
{
    const BusyWhileAsking busy(m_busy);
    if (!confirm(QStringLiteral("Lijst Herstellen naar laatst bewerkte versie?"), restoreDetail()))
        return;
    const saved::ListOutcome outcome = RunStoreStep([&store = store()] { return store.restore(); });
    if (outcome.error()) {
        // The list file still holds what it held.
        showFileError(*outcome.error());
        return;
    }
    if (!outcome.found()) {
        showMessage(saved::noBackupMessage());
        return;
    }
    reloadList(outcome->lines, outcome->version(), saved::wholeListCaption(outcome->lines.size()));
}

void TVerleden::btBewerkClick()
{
    // The line is found by its text in the file as it is now.
    const saved::HistoryView view = currentView();
    const auto read = fileBehind(view);
    if (!read)
        return;
    const saved::EditPlan plan = saved::planEditRemark(view, read->lines, read->stamp.exists);
    showWholeFile(*read);
    if (plan.row < 0)
        return;
    selectRows({plan.row}, plan.row);
    if (!plan.remark.ok()) {
        showMessage(saved::remarkTooShortMessage(plan.lines.at(plan.row)));
        return;
    }
    const BusyWhileAsking busy(m_busy);
    const auto take = [this](const saved::ListOutcome& step) { return takeOutcome(step, saved::listChangedMessage()); };
    const std::optional<saved::ListOutcome> edited = EditRemark(m_services, store(), *read, plan, take);
    if (!edited || !take(*edited))
        return; // the file and the window keep the old remark
    const saved::ListOutcome& outcome = *edited;
    // The list on show is the whole file since showWholeFile above, and keeps its row count.
    showLines({.lines = outcome->lines,
               .shown = model::ListShown::forFilter(saved::AllLinesFilter),
               .version = outcome->version(),
               .caption = saved::wholeListCaption(outcome->lines.size()),
               .changedRow = plan.row});
    selectRows({plan.row}, plan.row);
    if (!outcome->unstorable.isEmpty())
        showMessage(saved::unstorableMessage(outcome->unstorable));
}

void TVerleden::btKopieLstClick()
{
    QGuiApplication::clipboard()->setText(saved::clipboardText(m_model->lines().toStringList()));
}

void TVerleden::btOpZoekClick()
{
    if (m_shown.searching())
        OpenHistory();
    else
        SearchList();
}

void TVerleden::SearchList()
{
    const std::optional<QString> text = m_services.askText(
        QStringLiteral("Zoek woorden of getallen = Hoofdletter gevoelig:"), QStringLiteral("Tekst: "), QString());
    if (!text || text->isEmpty())
        return;
    if (chooseAllItemQuietly() && !FilterByDeck())
        return;
    setSearchControlsEnabled(false);
    // Search mode from here, with the lines on show until matches come.
    showLines({.shown = model::ListShown::search(*text),
               .version = std::nullopt, // a search's lines are no version of the file
               .caption = QStringLiteral(" ")});
    SetCaption(*btOpZoek, QStringLiteral("Reset"));

    const saved::ListOutcome file = store().load();
    if (file.error()) {
        showFileError(*file.error()); // still in search mode: "Reset" leaves it
        return;
    }
    if (!file.found())
        return;
    saved::ListLines matches = file->lines.matching(*text);
    const qsizetype found = matches.size();
    showLines({.lines = std::move(matches),
               .shown = model::ListShown::search(*text),
               .version = std::nullopt,
               .caption = saved::searchCountCaption(found)});
    lbZoek->setText(saved::searchTermCaption(*text));
    if (found == 0)
        return;
    selectRows({0}, 0);
    ReopenLayout(ReopenStep::None);
}

void TVerleden::btAnalieseClick()
{
    QAbstractButton* lenormand = m_deckItems->button(0);
    if (lenormand->isChecked())
        RadioDecksClick(0);
    else
        lenormand->setChecked(true);
    DeckFilter = saved::KeepListFilter;
    FilterByDeck();
    hide();
    emit analyseRequested();
}

} // namespace ui
