// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

ReaderRun runReader(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // Running longer than four minutes gives the same default result as not starting: exit code -1
    // and no output.
    if (!process.waitForStarted() || !process.waitForFinished(240000))
        return {};
    // A crashed program also reports -1, but keeps the output it had written.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

bool hasReader(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Fonts and painting need a QGuiApplication; no screen is needed.
int main(int argc, char** argv)
{
    // A platform chosen in the environment wins. The variable must be set before QGuiApplication
    // is constructed, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velomira36"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
