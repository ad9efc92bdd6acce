/*
 * Builds the dialog's command-line parser and turns what it parsed into a Request. The constructor
 * registers help, version, --open FILE, --screenshot PNG, --screenshot-delay MS (default 1000) and
 * one positional FILE on the member parser. request() only reads that parser, so the caller must
 * run parse() or process() on it first. --open and the positional name the same single file, so
 * naming two files is a usage error.
 */
#include "app/command_line.h"

#include <QStringList>

// The parser must stay declared before help and version in the struct, because these initialisers
// call it and members are built in declaration order.
DialogCommandLine::DialogCommandLine()
    : help(parser.addHelpOption()),
      version(parser.addVersionOption()),
      open(QStringLiteral("open"), QStringLiteral("Recognise FILE right after the start, as if it had been dropped."),
           QStringLiteral("FILE")),
      screenshot(QStringLiteral("screenshot"),
                 QStringLiteral("Save a picture of the window (with the window manager's frame where one is "
                                "running) to PNG a moment after the start (and after --open), then quit."),
                 QStringLiteral("PNG")),
      screenshotDelay(QStringLiteral("screenshot-delay"),
                      QStringLiteral("Milliseconds to wait before --screenshot (default 1000)."), QStringLiteral("MS"),
                      QStringLiteral("1000")) {
    parser.setApplicationDescription(
        QStringLiteral("Recognise the printed English letter in a black-and-white bitmap.\n"
                       "Press \"Select B/W bmp\" and pick a 1-bit BMP of at most 512 x 512 pixels,\n"
                       "or drop one onto the dialog; the glyph appears in the picture frame and\n"
                       "the result (\"Recoged: x\" or \"Refause!\") beside it. The About box is in\n"
                       "the dialog's context menu (right click). A FILE given on the command line\n"
                       "is recognised right after the start, like --open FILE."));
    // Options not added here would be refused by the parser as unknown.
    parser.addOption(open);
    parser.addOption(screenshot);
    parser.addOption(screenshotDelay);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The bitmap to recognise at the start."),
                                 QStringLiteral("[FILE]"));
}

DialogCommandLine::Request DialogCommandLine::request() const {
    Request request;
    QStringList files = parser.positionalArguments();
    // --open goes in front, so "--open a.bmp b.bmp" gives [a.bmp, b.bmp] and the error reads
    // "a.bmp and b.bmp given".
    if (parser.isSet(open)) files.prepend(parser.value(open));
    // On this error file and screenshot stay unset; only error is filled.
    if (files.size() > 1) {
        request.error = QStringLiteral("one file at a time: %1 and %2 given").arg(files[0], files[1]);
        return request;
    }
    if (!files.isEmpty()) request.file = files.front();
    if (parser.isSet(screenshot)) request.screenshot = parser.value(screenshot);
    bool ok = false;
    // Without the option the value is the default "1000", so ok is true and the delay is 1000.
    request.screenshotDelay = parser.value(screenshotDelay).toInt(&ok);
    // "abc" fails toInt and "-5" is negative; either way the Request is reset, so only error is
    // set.
    if (!ok || request.screenshotDelay < 0) {
        request = Request{};
        request.error = QStringLiteral("--screenshot-delay: not a number of milliseconds: %1")
                            .arg(parser.value(screenshotDelay));
    }
    return request;
}
