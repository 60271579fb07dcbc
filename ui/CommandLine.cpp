// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <QCommandLineParser>

namespace ui {

// Decides, before any window exists, whether the program is to print something and end instead of
// starting. Each function looks only at the values it is given and returns a text, or nothing when
// the start may go on; printing and ending are left to the caller. A wrong argument outranks
// --version, which outranks --help.
std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("deze hulptekst tonen"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("de versie tonen"));
    parser.addOption(help);
    parser.addOption(version);
    // parse only reports a failure, where process would print and end the program itself.
    const bool parsed = parser.parse(arguments);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        QString what = parsed ? parser.positionalArguments().first() : parser.errorText();
        // An unknown option is named with its dashes in place of Qt's error text: x becomes -x,
        // foo becomes --foo. Other failures, such as the value in --help=3, have no unknown name
        // and keep the error text.
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            what = (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown.first();
        return CommandLineAnswer{QStringLiteral("velomira36: onbekende optie of argument: %1\n"
                                                "Zie 'velomira36 --help'.\n")
                                     .arg(what),
                                 true, 2};
    }
    if (parser.isSet(version))
        return CommandLineAnswer{QStringLiteral("Velomira36 %1\n").arg(QStringLiteral(VELOMIRA_VERSION))};
    if (parser.isSet(help)) {
        return CommandLineAnswer{QStringLiteral(
            "Gebruik: velomira36 [optie]\n"
            "Leggingen met waarzegkaarten: kies drie kaarten, het programma telt de rest.\n"
            "\n"
            "Opties:\n"
            "  -h, --help     deze hulptekst tonen\n"
            "  -v, --version  de versie tonen\n"
            "\n"
            "Zonder optie opent het programma zijn venster. De bewaarde leggingen staan in\n"
            "VelomiraLijst.txt in de map waarin u het programma start.\n")};
    }
    return std::nullopt;
}

std::optional<QString> MissingDisplayLine(const QString& display, const QString& waylandDisplay,
                                          const QString& platform)
{
    // One filled value is enough to go on; whether a display answers there is not tried.
    if (!display.isEmpty() || !waylandDisplay.isEmpty() || !platform.isEmpty())
        return std::nullopt;
    return QStringLiteral("velomira36: geen beeldscherm gevonden, start het in een grafische sessie of met "
                          "'xvfb-run -a velomira36' / no display found (DISPLAY, WAYLAND_DISPLAY): start it in a "
                          "graphical session or with 'xvfb-run -a velomira36'\n");
}

} // namespace ui
