// The dialog's command line: quillmark [--open FILE | FILE] [--screenshot PNG
// [--screenshot-delay MS]], with --help and --version.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>

struct DialogCommandLine {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption open;
    QCommandLineOption screenshot;
    QCommandLineOption screenshotDelay;

    DialogCommandLine();

    // What a parsed command line asks for. `error` is set (and the rest
    // unset) when it asks for something impossible.
    struct Request {
        std::optional<QString> file;  // recognised right after the start
        std::optional<QString> screenshot;
        int screenshotDelay = 1000;
        QString error;
    };
    Request request() const;
};
