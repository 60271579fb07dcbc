// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the three windows, their hints and accessible names, and the tab stops they leave alone.
#include "saved_fixture.h"

#include "ui/Analyse.h"
#include "ui/Velomira36.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

#include <memory>

class TestKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SavedFixture> f;

    template <typename T = QWidget>
    static T* child(QWidget* window, const QString& name)
    {
        T* w = window->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    static void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Opens the windows up to the one named, the way a user does, and makes it the active one.
    QWidget* open(const QString& name)
    {
        activate(f->form());
        if (name == QLatin1String("Form1"))
            return f->form();
        child<QPushButton>(f->form(), QStringLiteral("btOpenen"))->click();
        if (name == QLatin1String("Verleden")) {
            activate(f->history());
            return f->history();
        }
        child<QPushButton>(f->history(), QStringLiteral("btAnaliese"))->click();
        QWidget* analysis = f->program->analysis();
        activate(analysis);
        return analysis;
    }
    static void press(const QKeySequence& key)
    {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
    }
    // What a screen reader calls a control: the label it is labelled by (a
    // radio item's group; a combo box, whose name on Linux is its current
    // text), then its name.
    static QString spokenName(QAccessibleInterface* accessible)
    {
        QStringList parts;
        const auto labels = accessible->relations(QAccessible::Label);
        if (!labels.isEmpty())
            parts << labels.first().first->text(QAccessible::Name).trimmed();
        const QString name = accessible->text(QAccessible::Name).trimmed();
        if (!name.isEmpty() && !parts.contains(name))
            parts << name;
        return parts.join(QLatin1Char(' '));
    }
    // A control's description is its hint; the blossom items and the own-number field,
    // where a screen reader is when it needs the blossom number, say the number first.
    QString description(const QWidget* c, const QString& hint) const
    {
        const QWidget* group = c->parentWidget();
        if (c->objectName() != QLatin1String("edGetal") && group->objectName() != QLatin1String("RadioGroup2"))
            return hint;
        const QString number = QStringLiteral("Bloesemgetal %1.").arg(f->form()->reading().blossomNumber());
        return hint.isEmpty() ? number : number + QLatin1Char(' ') + hint;
    }
    // What the focus is on: its object name, or the caption of an unnamed radio item.
    static QString focusName()
    {
        const QWidget* w = QApplication::focusWidget();
        if (!w)
            return {};
        for (const QWidget* p = w; p; p = p->parentWidget()) {
            if (qobject_cast<const QComboBox*>(p))
                return p->objectName();
        }
        if (!w->objectName().isEmpty())
            return w->objectName();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        return QString::fromLatin1(w->metaObject()->className());
    }

private slots:
    void initTestCase() { ui::PrepareApplication(); }

    void init()
    {
        f = std::make_unique<SavedFixture>();
        f->answer = std::nullopt; // every dialog a key opens is cancelled
        f->start();
        SavedFixture::write(f->listPath(), SavedFixture::fileOf({QStringLiteral("05.mrt.24 (een) [0] 05 12 30"),
                                                                 QStringLiteral("06.mrt.24 (twee) [1] 01 02 03")}));
        f->confirm = [](const ui::Question&) { return false; };
    }

    void cleanup() { f.reset(); }

    void eachKeyClicksItsControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("hint"); // the hint before the key was added
        QTest::newRow("help") << "Form1" << "ComboBox2" << "btHelp" << "F1" << "HELP";
        QTest::newRow("copy text") << "Form1" << "ComboBox2" << "bt10xTxt" << "Alt+K"
                                   << "Kopieer Tekst  10 Kaarten naar klembord";
        QTest::newRow("four-card text") << "Form1" << "ComboBox1" << "btVier" << "Alt+T" << "4K.Tekst naar Klembord";
        QTest::newRow("picture") << "Form1" << "ComboBox4" << "btBitmap" << "Alt+A"
                                 << "Kopieer afbeeldding naar klembord.";
        QTest::newRow("draw") << "Form1" << "btOpenen" << "btRnd" << "Alt+R" << "Trek de kaarten!";
        QTest::newRow("card names") << "Form1" << "ComboBox3" << "btReset" << "Alt+N" << "Toon Kaartnamen";
        QTest::newRow("own number") << "Form1" << "ComboBox1" << "rbGetal" << "Alt+G" << "";
        QTest::newRow("keywords") << "Form1" << "ComboBox1" << "btTrefwoord" << "Alt+W" << "Wissel Trefwoorden";
        QTest::newRow("six cards") << "Form1" << "ComboBox3" << "cbDriehoek" << "Alt+6"
                                   << "Wissel tussen 10 of 6 Kaarten";
        QTest::newRow("Magic card") << "Form1" << "btBitmap" << "btMagicCard" << "Alt+M" << "Toon de Magic Card";
        QTest::newRow("four cards") << "Form1" << "ComboBox2" << "btPlus" << "Alt+4" << "10 Kaarten+"; // pressed, it says "10K"
        QTest::newRow("delete selection") << "Verleden" << "lbxLijst" << "btWisSel" << "Del"
                                          << "Selectie = Klik (+ Ctrl / Shift)";
        QTest::newRow("edit remark") << "Verleden" << "lbxLijst" << "btBewerk" << "F2" << "Bewerk de omschrijving";
        QTest::newRow("restore") << "Verleden" << "lbxLijst" << "btHerstel" << "Ctrl+Z" << "Herstel Bewerken of Wissen";
        QTest::newRow("search") << "Verleden" << "lbxLijst" << "btOpZoek" << "Ctrl+F" << "Zoek naar getallen of woorden";
        QTest::newRow("copy list") << "Verleden" << "lbxLijst" << "btKopieLst" << "Alt+K"
                                   << "Kopieer de Lijst naar het Geheugen";
        QTest::newRow("clear list") << "Verleden" << "btHerstel" << "btWisLst" << "Alt+W" << "Weet wat je doet!";
        QTest::newRow("analysis") << "Verleden" << "lbxLijst" << "btAnaliese" << "Alt+A" << "Aantallen LeNormand kaarten";
        QTest::newRow("statistics from the list") << "Verleden" << "lbxLijst" << "btStatistiek" << "Alt+I"
                                                  << "Kaarten per periode, tegen toeval";
        QTest::newRow("copy counts") << "AnalyseBox" << "rbToon" << "btKoppie" << "Alt+K" << "Kopieer lijst naar geheugen.";
        QTest::newRow("year filter") << "AnalyseBox" << "rbDef" << "btFilter" << "Alt+F" << "Filter Jaartal";
        QTest::newRow("year before") << "AnalyseBox" << "btReset" << "btLess" << "Alt+V" << "";
        QTest::newRow("year after") << "AnalyseBox" << "rbDef" << "btMore" << "Alt+N" << "";
        QTest::newRow("close analysis") << "AnalyseBox" << "rbDef" << "OKButton" << "Esc" << "";
        QTest::newRow("statistics from the analysis") << "AnalyseBox" << "rbDef" << "btStatistiek" << "Alt+I"
                                                      << "Kaarten per periode, tegen toeval";
    }

    // The key works from a control that keeps keys for itself (a line edit, a
    // list), AT-SPI reports it as the control's key binding, and the hint keeps
    // its text as the first line.
    void eachKeyClicksItsControl()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, hint);
        QWidget* w = open(window);
        if (control == QLatin1String("btVier")) // shown in the four-card view only
            QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
        auto* button = child<QAbstractButton>(w, control);
        QVERIFY(button->isVisible());
        child(w, focus)->setFocus();
        QCOMPARE(focusName(), focus);

        QSignalSpy clicked(button, &QAbstractButton::clicked);
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        press(sequence);
        QTRY_COMPARE(clicked.count(), 1);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        const QStringList bindings =
            accessible->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bindings.size(), 1);
        QCOMPARE(QKeySequence(bindings.first()), sequence);

        const QString keyLine = QStringLiteral("Sneltoets: ") + key;
        QCOMPARE(button->toolTip(), hint.isEmpty() ? keyLine : hint + QLatin1Char('\n') + keyLine);
        // A check box or radio item reports no key binding of its toggle through AT-SPI: its description names the key.
        if (button->isCheckable())
            QCOMPARE(accessible->text(QAccessible::Description), description(button, button->toolTip()));
        else if (!hint.isEmpty())
            QCOMPARE(accessible->text(QAccessible::Description), hint);
    }

    // Choosing "Getal:" by the mouse or a key leads into the own-number field,
    // which is no tab stop, at once: the key pressed and released in one turn
    // of the event loop, as a fast typist or xdotool does, and the digits typed
    // straight after.
    void ownNumberByKeyboard_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("down arrow from -- Geen --") << "down";
        QTest::newRow("Alt+G from a card box") << "alt+g";
        QTest::newRow("Alt+G with Getal: chosen already") << "again";
        QTest::newRow("Enter on Getal:") << "enter";
        QTest::newRow("click") << "click";
    }
    void ownNumberByKeyboard()
    {
        QFETCH(QString, how);
        QWidget* form = open(QStringLiteral("Form1"));
        auto* getal = child<QAbstractButton>(form, QStringLiteral("rbGetal"));
        auto* field = child<QLineEdit>(form, QStringLiteral("edGetal"));
        // As the window is built, the keys given after the choice: the number first, then the key line.
        QCOMPARE(getal->accessibleDescription(), description(getal, QStringLiteral("Sneltoets: Alt+G")));
        const auto click = [getal] { QTest::mouseClick(getal, Qt::LeftButton, {}, QPoint(6, getal->height() / 2)); };
        if (how == QLatin1String("down")) {
            child<QComboBox>(form, QStringLiteral("ComboBox4"))->setFocus();
            press(QKeySequence(Qt::Key_Tab));
            QCOMPARE(focusName(), QStringLiteral("-- Geen --"));
            press(QKeySequence(Qt::Key_Down));
        } else if (how == QLatin1String("click")) {
            click();
        } else if (how == QLatin1String("enter")) {
            click();
            f->form()->reading().enterOwnNumber(0);
            getal->setFocus();
            press(QKeySequence(Qt::Key_Return));
        } else {
            if (how == QLatin1String("again")) {
                click();
                QVERIFY(getal->isChecked());
            }
            child<QComboBox>(form, QStringLiteral("ComboBox1"))->setFocus();
            press(QKeySequence(Qt::ALT | Qt::Key_G));
        }
        QVERIFY(getal->isChecked());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QCOMPARE(field->text(), QString()); // cleared as a click clears a 0
        QTest::keyClicks(field, QStringLiteral("17"));
        QCOMPARE(f->form()->reading().ownNumber(), 17);
        QCOMPARE(f->form()->reading().blossomNumber(), 17);
        // Once the key is done the caret stays in the field, and a second choice selects its number.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        child<QComboBox>(form, QStringLiteral("ComboBox1"))->setFocus();
        press(QKeySequence(Qt::ALT | Qt::Key_G));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QCOMPARE(field->selectedText(), QStringLiteral("17"));
        // Tab goes on from the field as from the blossom group.
        press(QKeySequence(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("btOpenen"));
        // The blossom number is in the group's description, and first in its item's and the
        // field's, where a screen reader is; the key line the keys gave "Getal:" stays.
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(child(form, QStringLiteral("RadioGroup2")));
        QVERIFY(group->text(QAccessible::Description).startsWith(QStringLiteral("Bloesemgetal 17: ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(getal)->text(QAccessible::Description),
                 QStringLiteral("Bloesemgetal 17. Sneltoets: Alt+G"));
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
                 QStringLiteral("Bloesemgetal 17. Eigen getal wordt extra aan de optelling toegevoegd."));
        QCOMPARE(QAccessible::queryAccessibleInterface(getal)->text(QAccessible::Name), QStringLiteral("Getal:"));
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), QStringLiteral("Eigen getal"));
    }

    // A caption set after the keys keeps the key, its binding and the hint's
    // key line: "Zoekop" while it says "Reset", "Filter Jaar" while it shows a
    // year, "4 K" while it says "10K".
    void keysSurviveACaptionChange_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer"); // to the dialog the key opens
        QTest::addColumn<QStringList>("captions"); // after each press
        QTest::newRow("search") << "Verleden" << "btOpZoek" << "Ctrl+F" << "een"
                                << QStringLiteral("Reset|Zoekop|Reset|Zoekop").split(u'|');
        QTest::newRow("year filter") << "AnalyseBox" << "btFilter" << "Alt+F" << "2024"
                                     << QStringLiteral("24|24").split(u'|');
        QTest::newRow("four cards") << "Form1" << "btPlus" << "Alt+4" << "" << QStringLiteral("10K|4 K|10K").split(u'|');
    }
    void keysSurviveACaptionChange()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, answer);
        QFETCH(QStringList, captions);
        f->answer = answer;
        QWidget* w = open(window);
        auto* button = child<QAbstractButton>(w, control);
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        for (const QString& caption : captions) {
            activate(w);
            (window == QLatin1String("Verleden") ? child(w, QStringLiteral("lbxLijst")) : w)->setFocus();
            press(sequence);
            QTRY_COMPARE(button->text(), caption);
            QCOMPARE(button->shortcut(), sequence);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(accessible->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                     QStringList{sequence.toString(QKeySequence::NativeText)});
            QVERIFY(button->toolTip().endsWith(QStringLiteral("\nSneltoets: ") + key));
        }
    }

    // The keys and names added no tab stop, took none away and changed no order.
    void tabStopsStayAsTheyWere_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops");
        const auto stops = [](std::initializer_list<const char*> names) {
            QStringList list;
            for (const char* name : names)
                list << QLatin1String(name);
            return list;
        };
        QTest::newRow("main window") << "Form1"
                                     << stops({"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "-- Geen --",
                                               "btOpenen", "btBewaren", "btTrefwoord", "btSluit", "btBitmap",
                                               "cbDriehoek"});
        QTest::newRow("list window") << "Verleden"
                                     << stops({"<< Alles >>", "lbxLijst", "btHerstel", "btOpZoek", "btAnaliese",
                                               "btTerug"});
        QTest::newRow("analysis window") << "AnalyseBox" << stops({"btKoppie", "rbDef", "btReset", "OKButton"});
    }
    void tabStopsStayAsTheyWere()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        QWidget* w = open(window);
        QWidget* first = w->findChild<QWidget*>(stops.first());
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!first && b->text() == stops.first())
                first = b;
        }
        QVERIFY(first);
        first->setFocus();
        QStringList seen{focusName()};
        for (qsizetype i = 0; i < stops.size(); ++i) {
            press(QKeySequence(Qt::Key_Tab));
            seen << focusName();
        }
        QCOMPARE(seen, stops + QStringList{stops.first()});
    }

    // Every control that can take the focus tells a screen reader what it is,
    // and no two of a window sound alike; its hint is its description.
    void focusableControlsHaveDistinctNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "Form1";
        QTest::newRow("list window") << "Verleden";
        QTest::newRow("analysis window") << "AnalyseBox";
    }
    void focusableControlsHaveDistinctNames()
    {
        QFETCH(QString, window);
        QWidget* w = open(window);
        QSet<QString> names;
        int checked = 0;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // A combo box's own line edit and list speak through the box.
            if (c->focusPolicy() == Qt::NoFocus || !c->isVisibleTo(w) || qobject_cast<QComboBox*>(c->parentWidget()))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c);
            QVERIFY(accessible);
            const QString name = spokenName(accessible);
            QVERIFY2(!name.isEmpty(), qPrintable(c->objectName() + QStringLiteral(" has no name")));
            QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" names two controls")));
            QVERIFY2(accessible->role() != QAccessible::NoRole && accessible->role() != QAccessible::Client,
                     qPrintable(name));
            // The hint, without the key the binding already tells, describes it.
            const auto* checkable = qobject_cast<const QAbstractButton*>(c);
            const QString hint = checkable && checkable->isCheckable() ? c->toolTip() : c->toolTip().section(u'\n', 0, 0);
            if (!hint.isEmpty() && !hint.startsWith(QLatin1String("Sneltoets: ")))
                QCOMPARE(accessible->text(QAccessible::Description), description(c, hint));
            names.insert(name);
            ++checked;
        }
        QVERIFY(checked >= 4);
        if (window == QLatin1String("Form1")) {
            // Two boxes may hold the same card: what tells them apart is their label.
            const QStringList boxes{QStringLiteral("Kaart 1"), QStringLiteral("Kaart 2"), QStringLiteral("Kaart 3"),
                                    QStringLiteral("Kaartspel")};
            for (int n = 1; n <= 4; ++n) {
                QAccessibleInterface* box =
                    QAccessible::queryAccessibleInterface(child(w, QStringLiteral("ComboBox%1").arg(n)));
                const auto labels = box->relations(QAccessible::Label);
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels.first().first->text(QAccessible::Name), boxes.at(n - 1));
            }
        }
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
