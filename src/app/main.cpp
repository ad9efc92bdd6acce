// quillmark: the dialog. Pick a 1-bit bitmap with "Select B/W bmp" (or drop
// one on the dialog, or name it on the command line) to recognise the printed
// letter in it.
#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <cstdio>

#include "app/app_icon.h"
#include "app/command_line.h"
#include "app/main_dialog.h"
#include "quillmark/quillmark.h"

namespace {

// A picture of the window with the frame the window manager draws around it,
// read from the screen; only the client area where the screen cannot be read.
QPixmap grabWindow(QWidget& window) {
    QPixmap picture;
    if (QScreen* screen = window.screen()) {
        const QRect frame = window.frameGeometry();
        picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
    if (picture.isNull()) picture = window.grab();
    return picture;
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("quillmark"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(quillmark::version()));
}

// Whether the arguments hold an option QApplication itself takes (and
// removes) from the command line, such as -platform offscreen.
bool mentionsWindowingOptions(const QStringList& arguments) {
    static const QStringList windowing = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
        "qwindowicon", "display", "geometry", "style", "stylesheet", "session", "reverse", "widgetcount",
        "name", "title", "visual", "ncols", "cmap", "nograb", "dograb", "sync", "qmljsdebugger", "fontengine",
        "dialogs", "graphicssystem"};
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--")) break;
        if (!argument.startsWith(QLatin1Char('-'))) continue;
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        name = name.left(name.indexOf(QLatin1Char('=')));
        if (windowing.contains(name)) return true;
    }
    return false;
}

int usageError(const QString& error) {
    std::fprintf(stderr, "quillmark: %s\n", qPrintable(error));
    std::fprintf(stderr, "Try 'quillmark --help' for more information.\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and a command line that asks for too much are
    // answered before any window exists: they need no display. (A command
    // line this parser does not know may hold the windowing layer's own
    // options, such as -platform: QApplication takes those out first.)
    {
        QCoreApplication core(argc, argv);
        nameApplication();
        DialogCommandLine commandLine;
        const bool parsed = commandLine.parser.parse(QCoreApplication::arguments());
        if (commandLine.parser.isSet(commandLine.version)) commandLine.parser.showVersion();
        if (commandLine.parser.isSet(commandLine.help)) commandLine.parser.showHelp();
        if (parsed && commandLine.parser.isSet(QStringLiteral("help-all")))
            commandLine.parser.process(core);
        if (parsed) {
            const QString error = commandLine.request().error;
            if (!error.isEmpty()) return usageError(error);
        } else if (!mentionsWindowingOptions(QCoreApplication::arguments())) {
            return usageError(commandLine.parser.errorText());
        }
    }

    QApplication app(argc, argv);
    nameApplication();
    QApplication::setWindowIcon(applicationIcon());

    DialogCommandLine commandLine;
    commandLine.parser.process(app);
    const DialogCommandLine::Request request = commandLine.request();
    if (!request.error.isEmpty()) return usageError(request.error);

    MainDialog dialog;
    if (request.file) {
        const QString file = *request.file;
        QTimer::singleShot(0, &dialog, [&dialog, file] { dialog.recogniseFile(file); });
    }
    int status = 0;
    if (request.screenshot) {
        const QString target = *request.screenshot;
        QTimer::singleShot(request.screenshotDelay, &dialog, [&dialog, &status, target] {
            if (!grabWindow(dialog).save(target, "PNG")) {
                std::fprintf(stderr, "quillmark: cannot write %s\n", qPrintable(target));
                status = 1;
            }
            dialog.reject();
        });
    }
    // The dialog is the whole program: when it closes, the program ends.
    dialog.exec();
    return status;
}
