// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form_fixture.h"
#include "ui/Velomira36.h"
#include "ui/history/History.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListView>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The whole program over a private folder for the list files, with the save
// dialog answered by the test and every dialog it was asked recorded, and the
// history window's OK or Cancel answered by `confirm`.
struct SavedFixture {
    struct Asked {
        QString caption, prompt, text;
        int limit; // the most characters the field takes; 0: any
    };

    FormFixture fx;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ui::Velomira36> program;
    std::vector<Asked> asked;
    std::optional<QString> answer = QStringLiteral("opmerking"); // nullopt: the user cancels
    std::optional<QDateTime> clockAfterDialog;                    // the clock moves while the dialog is open
    std::function<void()> askHook;                                // runs while the dialog is open
    // Answers the history window's confirmations; not set: Cancel, nothing asked.
    std::function<bool(const ui::Question&)> confirm;
    // The answer of an export's file dialog (empty: the user cancels), and whether a file there is replaced.
    QString savePath;
    bool replaceFile = false;

    void start()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        ui::Services s = fx.services();
        s.listStore = ui::ListStoreIn(dir->path());
        s.askLimitedText = [this](const QString& caption, const QString& prompt, const QString& text, int limit) {
            asked.push_back({caption, prompt, text, limit});
            if (clockAfterDialog)
                fx.now = *clockAfterDialog;
            if (askHook)
                askHook();
            return answer;
        };
        s.askText = [ask = s.askLimitedText](const QString& caption, const QString& prompt, const QString& text) {
            return ask(caption, prompt, text, 0);
        };
        s.confirm = [this](const ui::Question& question) {
            if (question.first == QStringLiteral("Vervangen"))
                return replaceFile;
            // The offer to merge copies at the start is left for later: tst_copies_panel answers it.
            if (question.look != ui::Question::Look::Warning)
                return false;
            return confirm && confirm(question);
        };
        s.askSavePath = [this](const QString&, const QString&, const QString&) { return savePath; };
        program = std::make_unique<ui::Velomira36>(s);
        program->show();
    }

    ui::TForm1* form() const { return program->Form1; }
    ui::TVerleden* history() const { return program->history(); }

    QString path(const char* name) const { return QDir(dir->path()).filePath(QLatin1String(name)); }
    QString listPath() const { return path("VelomiraLijst.txt"); }
    QString backupPath() const { return path("VelomiraLijst.bak"); }

    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    static QByteArray fileOf(const QStringList& lines)
    {
        QByteArray out;
        for (const QString& line : lines)
            out += line.toLatin1() + "\r\n";
        return out;
    }

    template <typename T>
    T* child(QObject* window, const char* name) const
    {
        T* w = window->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    // The history window's list and deck items, as a user reaches them.
    QListView* historyList() const { return child<QListView>(history(), "lbxLijst"); }
    QRadioButton* deckItem(int i) const
    {
        return child<QGroupBox>(history(), "RadioDecks")->findChildren<QRadioButton*>().at(i);
    }
    // The lines the list shows, whole (a row draws only the head of a long one).
    QStringList historyLines() const
    {
        QStringList out;
        const QAbstractItemModel* model = historyList()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, 0).data(Qt::EditRole).toString();
        return out;
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : historyList()->selectionModel()->selectedIndexes())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QPoint rowPoint(int row) const { return historyList()->visualRect(historyList()->model()->index(row, 0)).center(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(historyList()->viewport(), Qt::LeftButton, modifiers, rowPoint(row));
    }

    /// Shows the layout as a reopening does (the cards, then the deck), but not yet saved.
    void showLayout(int deck, int a, int b, int c)
    {
        form()->ShowSavedLayout(saved::CardCode{deck, {a, b, c}});
        form()->reading().setAlreadySaved(false);
    }
    /// Picks item `index` of a box of the main window from its list, as the user does.
    void pickItem(const char* box, int index)
    {
        auto* combo = child<QComboBox>(form(), box);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};
