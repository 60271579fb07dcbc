// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"
#include "bench/sample_list.h"
#include "ui/Velomira36.h"
#include "ui/history/History.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int LineCount = 100000;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// What a save that survives a power cut must do at least for each file it
// writes: the bytes on the disk before the file is closed.
void writeSynced(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        qFatal("cannot open %s: %s", qPrintable(path), std::strerror(errno));
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            qFatal("cannot write %s: %s", qPrintable(path), std::strerror(errno));
        done += n;
    }
    if (::fdatasync(fd) != 0 || ::close(fd) != 0)
        qFatal("cannot sync %s: %s", qPrintable(path), std::strerror(errno));
}

// New names are durable only once their folder is.
void syncFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        qFatal("cannot sync the folder %s: %s", qPrintable(path), std::strerror(errno));
}

qsizetype lineCount(const QByteArray& bytes)
{
    return bytes.count('\n');
}

// One folder with a list of 100 000 saved layouts over all decks, and the
// whole program working on it, offscreen.
struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<ui::Velomira36> program;
    QString listPath;
    QByteArray sample; // the list as every benchmark starts from it
    // The next answer of the text dialog; none: the dialog's own text is taken.
    std::optional<QString> answer;
    int questions = 0;
    int confirmations = 0; // the list's OK or Cancel, each answered OK

    Setup()
    {
        listPath = QDir(dir.path()).filePath(QStringLiteral("VelomiraLijst.txt"));
        bench::writeSampleList(listPath, LineCount);
        sample = readAll(listPath);
        ui::Services services;
        services.loadImage = [](int) {
            QImage image(98, 144, QImage::Format_RGB888);
            image.fill(Qt::white);
            return image;
        };
        services.showMessage = [](const QString& text) { qFatal("message: %s", qPrintable(text)); };
        services.now = [] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0)); };
        services.drawSeed = [] { return std::uint64_t(7); };
        services.askText = [this](const QString&, const QString&, const QString& text) {
            ++questions;
            return std::optional<QString>(answer.value_or(text));
        };
        services.askLimitedText = [ask = services.askText](const QString& caption, const QString& prompt,
                                                           const QString& text, int) { return ask(caption, prompt, text); };
        services.confirm = [this](const ui::Question& question) {
            if (question.look != ui::Question::Look::Warning)
                return false; // the offer of copies at the start: none is merged
            ++confirmations;
            return true;
        };
        services.listStore = ui::ListStoreIn(dir.path());
        program = std::make_unique<ui::Velomira36>(services);
        program->show();
    }

    // Synced, so no writing back of it lands in the next timed step.
    void writeList() const { writeSynced(listPath, sample); }

    ui::TVerleden* history() const { return program->history(); }
    QPushButton* historyButton(const char* name) const
    {
        auto* button = history()->findChild<QPushButton*>(QLatin1String(name));
        if (!button)
            qFatal("the history window has no button %s", name);
        return button;
    }

    QRadioButton* deckItem(int i) const
    {
        return program->history()->findChild<QGroupBox*>(QStringLiteral("RadioDecks"))->findChildren<QRadioButton*>().at(i);
    }
};

std::unique_ptr<Setup> g_setup; // gone before the application, like every window

Setup& setup()
{
    if (!g_setup)
        g_setup = std::make_unique<Setup>();
    return *g_setup;
}

void HistoryOpen(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        s.program->history()->OpenHistory();
        benchmark::DoNotOptimize(s.program->history()->listTotal());
    }
}
BENCHMARK(HistoryOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A user's click on a deck item; alternating, so every click filters anew.
void DeckFilter(benchmark::State& state)
{
    Setup& s = setup();
    s.program->history()->OpenHistory();
    int item = 0;
    for (auto _ : state) {
        s.deckItem(item)->click();
        item = item == 0 ? 5 : 0;
        benchmark::DoNotOptimize(s.program->history()->listTotal());
    }
}
BENCHMARK(DeckFilter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit of both: the file read whole and split into lines, nothing more.
void ReadAndSplit(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::readAndSplit(s.listPath));
    }
}
BENCHMARK(ReadAndSplit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// "Bewaren" with the dialog answered: the list read, one line added, both files
// written and the hidden history list reloaded. The list grows by a line a run.
void Save(benchmark::State& state)
{
    Setup& s = setup();
    s.program->history()->hide();
    auto* saveButton = s.program->Form1->findChild<QPushButton*>(QStringLiteral("btBewaren"));
    for (auto _ : state) {
        s.program->Form1->reading().setAlreadySaved(false);
        saveButton->click();
    }
    s.writeList(); // after the timed loop: the limit reads the list as it was
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// "Wis Selectie" on the current line, the last one, with OK answered. The
// list is written anew between runs, untimed, so every run deletes one line
// of 100 000.
void Delete(benchmark::State& state)
{
    Setup& s = setup();
    QPushButton* button = s.historyButton("btWisSel");
    auto restore = [&] {
        s.writeList();
        if (!s.history()->OpenHistory() || s.history()->listTotal() != LineCount)
            qFatal("delete-100k: the history window does not show the %d lines written", LineCount);
        s.confirmations = 0;
    };
    restore();
    for (auto _ : state) {
        button->click();
        state.PauseTiming();
        // A click that deleted nothing would be quick: a figure from it would flatter.
        const QByteArray bytes = readAll(s.listPath);
        if (s.confirmations != 1 || s.history()->listTotal() != LineCount - 1 || lineCount(bytes) != LineCount - 1)
            qFatal("delete-100k: the click did not delete exactly one line (asked %d times, %d lines shown, "
                   "%lld lines in the file)",
                   s.confirmations, s.history()->listTotal(), static_cast<long long>(lineCount(bytes)));
        restore();
        state.ResumeTiming();
    }
}
BENCHMARK(Delete)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// "Bewerk Opm." on the current line, the dialog answered with a new remark
// each run: a run that left the file as it was would not count.
void Edit(benchmark::State& state)
{
    Setup& s = setup();
    QPushButton* button = s.historyButton("btBewerk");
    s.writeList();
    if (!s.history()->OpenHistory() || s.history()->listTotal() != LineCount)
        qFatal("edit-100k: the history window does not show the %d lines written", LineCount);
    int edit = 0;
    for (auto _ : state) {
        s.answer = QStringLiteral("opmerking %1 bewerkt").arg(++edit);
        s.questions = 0;
        button->click();
        state.PauseTiming();
        const QByteArray bytes = readAll(s.listPath);
        if (s.questions != 1 || lineCount(bytes) != LineCount || !bytes.contains(s.answer->toLatin1()))
            qFatal("edit-100k: the click did not write the remark \"%s\" into the %d lines (asked %d times)",
                   qPrintable(*s.answer), LineCount, s.questions);
        state.ResumeTiming();
    }
    s.answer.reset();
    s.writeList();
}
BENCHMARK(Edit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit of all three: the same bytes read once and written to two files,
// each synced before it is closed, and their folder synced.
void ReadAndWriteDurably(benchmark::State& state)
{
    Setup& s = setup();
    const QString copy1 = s.listPath + QStringLiteral(".1");
    const QString copy2 = s.listPath + QStringLiteral(".2");
    for (auto _ : state) {
        const QByteArray bytes = readAll(s.listPath);
        writeSynced(copy1, bytes);
        writeSynced(copy2, bytes);
        syncFolder(s.dir.path());
    }
    if (readAll(copy1) != s.sample)
        qFatal("the limit did not copy the list");
    QFile::remove(copy1);
    QFile::remove(copy2);
}
BENCHMARK(ReadAndWriteDurably)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform cannot raise a window and says so at every opening.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("does not support raise")))
            fprintf(stderr, "%s\n", qPrintable(text));
        if (type == QtFatalMsg)
            abort();
    });
    const int status = bench::runWithRatios(argc, argv,
                                            {{"history-open-100k", "HistoryOpen", "ReadAndSplit", 4.0},
                                             {"deck-filter-100k", "DeckFilter", "ReadAndSplit", 4.0},
                                             {"save-100k", "Save", "ReadAndWriteDurably", 1.5},
                                             {"delete-100k", "Delete", "ReadAndWriteDurably", 2.0},
                                             {"edit-100k", "Edit", "ReadAndWriteDurably", 2.0}});
    g_setup.reset();
    return status;
}
