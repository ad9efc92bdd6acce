// The dialog: its template layout, one recognition through an injected file
// chooser and message sink, the picture frame's pixels, the keys that close
// it, the About entry, a dropped bitmap, and the command line (a file to open,
// --help and --version without a display).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QSvgRenderer>
#include <QtSvgWidgets/QSvgWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "app/about_dialog.h"
#include "app/command_line.h"
#include "app/main_dialog.h"
#include "app/picture_frame.h"
#include "recog/input/bmp.h"
#include "quillmark/quillmark.h"
#include "recog/state/driver.h"

namespace {

// Starts from a width x height raster with no ink and copies the art in with its top-left cell at
// (left, top); only '#' becomes ink. Rows are not clipped, so the art plus its offsets must fit
// inside the raster.
BilevelImage imageFromArt(const std::vector<std::string>& rows, int width, int height, int left, int top) {
    BilevelImage image;
    image.width = width;
    image.height = height;
    image.ink.assign(static_cast<size_t>(width) * height, 0);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') image.ink[(top + r) * width + left + c] = 1;
    return image;
}

// Every pixel inked; used for the size-limit cases and for the wide bar.
BilevelImage solid(int width, int height) {
    BilevelImage image{width, height, {}};
    image.ink.assign(static_cast<size_t>(width) * height, 1);
    return image;
}

// A glyph whose every row and column pair survives cropping, so that its
// normalised form is the art itself.
const std::vector<std::string> kArt = {
    "##########",
    "##########",
    "##........",
    "##....##..",
    "##....##..",
    "##........",
    "##########",
    "##########",
};

// One message box as the sink received it: its text and its window caption.
struct Message {
    QString text;
    QString caption;
};

// A dialog whose file question and message boxes are replaced: the chooser
// answers with `answer` (and `answerOk`), the messages are collected.
struct Harness {
    MainDialog dialog;
    // What the chooser reports on its next call; pick sets both before running the dialog's select
    // command.
    bool answerOk = true;
    QString answer;
    // The filter and start directory the dialog passed to the chooser on its most recent call.
    QString seenFilter;
    QString seenDirectory;
    // Every box the dialog asked for, in order; tests compare its size to tell whether a run
    // reported a failure.
    std::vector<Message> messages;

    Harness() {
        // The chooser writes the answer into fileName even when answerOk is false, so the dialog
        // can see a name together with a failed question.
        dialog.setFileChooser([this](const QString& filter, const QString& directory, QString& fileName) {
            seenFilter = filter;
            seenDirectory = directory;
            fileName = answer;
            // A real dialog may move the current directory; the shell puts it back.
            QDir::setCurrent(QDir::tempPath());
            return answerOk;
        });
        dialog.setMessageSink(
            [this](const QString& text, const QString& caption) { messages.push_back({text, caption}); });
    }

    // Sets the chooser's next answer, then runs the dialog's select command, which asks the
    // chooser and recognises whatever it returns.
    void pick(const QString& path, bool ok = true) {
        answer = path;
        answerOk = ok;
        dialog.selectBmp();
    }

    // Grabs the frame as it paints now, so two grabs can be compared pixel for pixel.
    QImage picture() { return dialog.pictureFrame()->grab().toImage(); }
};

// Masking with 0xFFFFFF drops the alpha byte, so only the colour decides.
bool isBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }
bool isWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }

}  // namespace

// QtTest calls initTestCase before any other slot, so glyphPath_ is written before every test that
// picks it.
class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogUnitsRoundToNearestPixel();
    void controlsFollowTheTemplate_data();
    void controlsFollowTheTemplate();
    void recognitionShowsResultAndGlyph();
    void failedRunsChangeNothing_data();
    void failedRunsChangeNothing();
    void glyphIsClippedToTheFrame();
    void keysCloseTheDialog();
    void aboutEntryOpensTheBox();
    void skeletonEntryShowsTheLastRecognition();
    void droppedBitmapIsRecognised();
    void namedFileThatCannotBeOpenedIsReported_data();
    void namedFileThatCannotBeOpenedIsReported();
    void commandLineNamesOneFile_data();
    void commandLineNamesOneFile();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
    void programOpensTheFileItIsGiven();

private:
    // Writes the image as a BMP inside the temporary directory and returns its path; a failed
    // write ends the whole run through qFatal.
    QString write(const char* name, const BilevelImage& image) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        if (!writeBmp(QFile::encodeName(path).constData(), image)) qFatal("cannot write %s", name);
        return path;
    }
    // Writes the bytes unchanged, so a hand-edited header reaches the reader as it is.
    QString writeBytes(const char* name, const std::vector<uint8_t>& bytes) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", name);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Holds every file the tests write; it is removed together with the test object.
    QTemporaryDir dir_;
    QString glyphPath_;
};

// The glyph sits at column 5, row 7 of a 24 x 20 raster, leaving blank margins that cropping has
// to remove.
void DialogTest::initTestCase() {
    QVERIFY(dir_.isValid());
    glyphPath_ = write("glyph.bmp", imageFromArt(kArt, 24, 20, 5, 7));
}

void DialogTest::dialogUnitsRoundToNearestPixel() {
    const DialogUnits units{6, 13};
    // 171 * 6 / 4 = 256.5 and 124 * 13 / 8 = 201.5 round up; 14 * 13 / 8 = 22.75 too.
    QCOMPARE(units.toPixels(171, 124, 57, 14), QRect(257, 202, 86, 23));
    // With base units 6 x 13: 7 * 6 / 4 = 10.5 rounds to 11, 7 * 13 / 8 = 11.375 down to 11, 150 *
    // 6 / 4 = 225 exactly, and 129 * 13 / 8 = 209.625 up to 210.
    QCOMPARE(units.toPixels(7, 7, 150, 129), QRect(11, 11, 225, 210));
    // With 5 x 14: 246 * 5 / 4 = 307.5 becomes 308, 147 * 14 / 8 = 257.25 becomes 257, a width of
    // 0 stays 0 and 1 * 14 / 8 = 1.75 becomes 2.
    QCOMPARE(DialogUnits({5, 14}).toPixels(246, 147, 0, 1), QRect(308, 257, 0, 2));
}

// Each row gives a control id, its text, its rectangle in template dialog units, and whether it is
// both visible and enabled; Cancel exists but is hidden.
void DialogTest::controlsFollowTheTemplate_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("units");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Quit") << 1001 << "Quit" << QRect(171, 124, 57, 14) << true;
    QTest::newRow("Cancel") << 1000 << "Cancel" << QRect(185, 125, 25, 14) << false;
    QTest::newRow("picture") << 1004 << "" << QRect(7, 7, 150, 129) << true;
    QTest::newRow("Select") << 1002 << "Select B/W bmp" << QRect(170, 7, 68, 17) << true;
    QTest::newRow("result") << 1003 << "RecogResult" << QRect(173, 47, 65, 40) << true;
}

void DialogTest::controlsFollowTheTemplate() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QRect, units);
    QFETCH(bool, shown);

    MainDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral(u"印刷体英文识别演示(Print English Recog Demonstration)"));
    QVERIFY(!dialog.windowIcon().isNull());
    // Arial 8 pt, or a face with Arial's metrics.
    const QStringList arialLike = {"Arial", "Liberation Sans", "Arimo"};
    QVERIFY2(arialLike.contains(QFontInfo(dialog.font()).family()), qPrintable(QFontInfo(dialog.font()).family()));
    // The pixel size is checked only at 96 dpi, where 8 pt is 8 * 96 / 72 = 10.67 pixels, rounded
    // to 11; other densities give another size.
    if (qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()) == 96)
        QCOMPARE(dialog.font().pixelSize(), 11);
    const DialogUnits& du = dialog.units();
    QVERIFY2(du.baseX >= 5 && du.baseX <= 7 && du.baseY >= 12 && du.baseY <= 15,
             qPrintable(QString("base units %1 x %2").arg(du.baseX).arg(du.baseY)));
    // The dialog itself is the template's 246 x 147 units, converted with the same base units as
    // its controls.
    QCOMPARE(dialog.size(), QSize(du.toPixelsX(246), du.toPixelsY(147)));

    QWidget* control = dialog.control(id);
    QVERIFY(control);
    QCOMPARE(control->geometry(), du.toPixels(units.x(), units.y(), units.width(), units.height()));
    // A visible control must also be enabled, and a hidden one disabled, which keeps Cancel out of
    // the keyboard's reach.
    QCOMPARE(control->isVisibleTo(&dialog), shown);
    QCOMPARE(control->isEnabled(), shown);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
        // Only Quit is the default button, so Return presses it, as keysCloseTheDialog relies on.
        QCOMPARE(button->isDefault(), id == MainDialog::QuitId);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
    } else {
        QVERIFY(qobject_cast<PictureFrame*>(control));
    }
}

// One successful pick: no boxes, the result label names a letter or gives the refusal text, and
// the frame is checked twice, the second time after update(), so a repaint draws the same picture.
void DialogTest::recognitionShowsResultAndGlyph() {
    Harness h;
    const QString before = QDir::currentPath();
    QVERIFY(!h.dialog.pictureFrame()->hasPicture());
    h.pick(glyphPath_);
    QCOMPARE(h.seenFilter, QStringLiteral("B/W:*.bmp (*.bmp)"));
    QCOMPARE(h.seenDirectory, before);  // no default directory: the current one
    // The chooser moved the current directory to the temporary one; the dialog must have restored
    // it.
    QCOMPARE(QDir::currentPath(), before);
    QCOMPARE(h.messages.size(), size_t(0));
    QVERIFY2(QRegularExpression("^(Recoged: [A-Za-z]|Refause!)$").match(h.dialog.resultText()).hasMatch(),
             qPrintable(h.dialog.resultText()));

    // The frame: the white square with its outline at 0 and 221, the ink of
    // raster pixel (r, c) at (c + 8, r + 8), each time the frame is painted.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage image = h.picture();
        QVERIFY(isBlack(image.pixel(0, 0)));
        QVERIFY(isBlack(image.pixel(0, 100)));
        // The outline's right edge is checked only when the grab is wide enough to hold it; the
        // pixel just past it must not be white.
        if (image.width() > 221) QVERIFY(isBlack(image.pixel(221, 100)));
        if (image.width() > 222) QVERIFY(!isWhite(image.pixel(222, 100)));
        QVERIFY(isWhite(image.pixel(1, 1)));
        QVERIFY(isWhite(image.pixel(7, 7)));
        // kArt lies at column 5, row 7 of the file, so finding it at offset 8 shows the frame
        // draws the cropped glyph, not the file's raster.
        for (int r = 0; r < int(kArt.size()); ++r)
            for (int c = 0; c < int(kArt[r].size()); ++c)
                QVERIFY2(isBlack(image.pixel(c + 8, r + 8)) == (kArt[r][c] == '#'),
                         qPrintable(QString("row %1 column %2").arg(r).arg(c)));
        QVERIFY(isWhite(image.pixel(18, 8)));  // one past the glyph's last column
        h.dialog.pictureFrame()->update();
    }
}

// Each row gives the chooser's answer and success flag, then the expected box text and caption; an
// empty text means no box at all.
void DialogTest::failedRunsChangeNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");

    std::vector<uint8_t> twoBits = encodeBmp(solid(8, 8));
    twoBits[28] = 2;  // bits per pixel, in the info header after the 14-byte file header
    const QString title = QString::fromLatin1(ApplicationTitle);
    QTest::newRow("cancelled") << "" << false << "" << "";
    // A failed question that still fills in a name gets a read error naming it; the cancelled row,
    // with an empty name, gets nothing.
    QTest::newRow("chooser fails with a name") << "no/such.bmp" << false << "Read File Error! (no/such.bmp)" << "Tarvo";
    // A name the chooser accepts but which does not exist shows no box on this path, unlike a
    // named file passed to recogniseFile below.
    QTest::newRow("file cannot be opened") << dir_.filePath("missing.bmp") << true << "" << "";
    QTest::newRow("two bits per pixel") << writeBytes("two-bits.bmp", twoBits) << true
                                        << "Bmp Must Be Black/White!" << title;
    QTest::newRow("height 513") << write("tall.bmp", solid(8, 513)) << true << "ImgHeight Over!" << title;
    QTest::newRow("width 513") << write("wide.bmp", solid(513, 8)) << true << "ImgWidth  Over!" << title;
    // With both sides over the limit, the height is reported first.
    QTest::newRow("both 513: height first") << write("big.bmp", solid(513, 513)) << true << "ImgHeight Over!"
                                            << title;
}

// A good glyph is recognised first; the failing pick that follows must leave the result text and
// the frame exactly as they were.
void DialogTest::failedRunsChangeNothing() {
    QFETCH(QString, file);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, caption);

    Harness h;
    h.pick(glyphPath_);
    const QString result = h.dialog.resultText();
    const QImage picture = h.picture();
    QCOMPARE(h.messages.size(), size_t(0));

    h.pick(file, ok);
    if (message.isEmpty()) {
        QCOMPARE(h.messages.size(), size_t(0));
    } else {
        QCOMPARE(h.messages.size(), size_t(1));
        QCOMPARE(h.messages[0].text, message);
        QCOMPARE(h.messages[0].caption, caption);
    }
    QCOMPARE(h.dialog.resultText(), result);
    // QImage equality compares every pixel, so any change in the repaint fails the test.
    QCOMPARE(h.picture(), picture);
}

void DialogTest::glyphIsClippedToTheFrame() {
    // 4 rows of 400 columns: wider than the frame, too small to be halved.
    Harness h;
    h.pick(write("bar.bmp", solid(400, 4)));
    const QImage image = h.dialog.grab().toImage();
    const QRect frame = h.dialog.pictureFrame()->geometry();
    // Drawn from offset 8, the 400-pixel bar would reach 408, so a narrower frame means the glyph
    // has to be clipped.
    QVERIFY(frame.width() < 408);
    // The bar's rows are drawn at 8 to 11, so frame.y() + 9 lies inside it.
    const int y = frame.y() + 9;
    QVERIFY(isBlack(image.pixel(frame.x() + 8, y)));
    QVERIFY(isBlack(image.pixel(frame.right() - 1, y)));
    // The eight pixels to the right of the frame, where an unclipped bar would continue, must have
    // no ink.
    for (int x = frame.right() + 1; x <= frame.right() + 8; ++x)
        QVERIFY2(!isBlack(image.pixel(x, y)), qPrintable(QString("x %1").arg(x)));
}

// Two fresh dialogs: Return on the focused default Quit accepts, and Escape rejects.
void DialogTest::keysCloseTheDialog() {
    {
        MainDialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.focusWidget(), dialog.control(MainDialog::QuitId));
        // The hidden, disabled Cancel is never in the focus chain.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != dialog.control(MainDialog::CancelId));
        }
        // Focus goes back to Quit because the Tab presses left it on another control.
        dialog.control(MainDialog::QuitId)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    {
        MainDialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

// The skeleton entry sits right after About and stays disabled until a recognition has run.
void DialogTest::skeletonEntryShowsTheLastRecognition() {
    MainDialog dialog;
    const QList<QAction*> actions = dialog.actions();
    QCOMPARE(actions.indexOf(dialog.skeletonAction()), actions.indexOf(dialog.aboutAction()) + 1);
    QCOMPARE(dialog.skeletonAction()->text(), QStringLiteral("Show &Skeleton..."));
    QVERIFY(!dialog.skeletonAction()->isEnabled());

    // A sink that drops every message, so recogniseFile never opens a real box.
    dialog.setMessageSink([](const QString&, const QString&) {});
    dialog.recogniseFile(glyphPath_);
    QVERIFY(dialog.skeletonAction()->isEnabled());

    bool shown = false;
    // The timer fires inside the modal loop that trigger() starts, so it can inspect the window
    // and close it; without that close, trigger() would not return. With no modal window it does
    // nothing and shown stays false.
    QTimer::singleShot(0, this, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) return;
        auto* picture = window->findChild<QSvgWidget*>("skeletonPicture");
        // A width over 100 shows the picture was laid out at a real size, not left empty.
        shown = picture && picture->renderer()->isValid() && picture->width() > 100;
        window->close();
    });
    dialog.skeletonAction()->trigger();
    QVERIFY(shown);
}

void DialogTest::aboutEntryOpensTheBox() {
    MainDialog dialog;
    QCOMPARE(dialog.contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> actions = dialog.actions();
    const qsizetype at = actions.indexOf(dialog.aboutAction());
    QVERIFY(at >= 1);
    // The About entry must follow a separator in the context menu the actions make up.
    QVERIFY(actions[at - 1]->isSeparator());
    QCOMPARE(dialog.aboutAction()->text(), QStringLiteral("&About Quillmark..."));

    bool seen = false;
    // Same pattern as the skeleton test: the check runs inside the modal loop, then clicks OK, or
    // rejects, so exec returns.
    QTimer::singleShot(0, this, [&] {
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!about) return;
        seen = about->windowTitle() == QStringLiteral("About Quillmark");
        auto* version = about->findChild<QLabel*>("aboutVersion");
        auto* icon = about->findChild<QLabel*>("aboutIcon");
        seen = seen && version && version->text() == QStringLiteral("Quillmark Version 1.0") && icon &&
               !icon->pixmap().isNull();
        auto* ok = about->findChild<QPushButton*>("aboutOk");
        seen = seen && ok && ok->text() == QStringLiteral("OK") && ok->isDefault();
        if (ok) ok->click();
        else about->reject();
    });
    dialog.aboutAction()->trigger();
    QVERIFY(seen);
}

void DialogTest::droppedBitmapIsRecognised() {
    Harness h;
    bool asked = false;
    // This chooser only records that it was asked, so a drop that goes through the chooser fails
    // on `asked`.
    h.dialog.setFileChooser([&](const QString&, const QString&, QString&) { return asked = true, false; });
    auto dragEnter = [&](const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&h.dialog, &enter);
        return enter.isAccepted();
    };
    // Acceptance goes by the name alone: the .txt path does not exist and is refused, while
    // missing .bmp paths are accepted later.
    QVERIFY(!dragEnter(dir_.filePath("notes.txt")));
    QVERIFY(dragEnter(glyphPath_));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(glyphPath_)});
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.dialog, &drop);
    // The drop may be handled later through the event loop, so the check is retried until it holds
    // or times out.
    QTRY_VERIFY(h.dialog.pictureFrame()->hasPicture());
    QVERIFY(!asked);
    QVERIFY(h.dialog.resultText() != QStringLiteral("RecogResult"));
    QVERIFY(isBlack(h.picture().pixel(8, 8)));
}

void DialogTest::namedFileThatCannotBeOpenedIsReported_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("dropped");
    // A directory whose name ends in .bmp: accepted by name but impossible to read as a file.
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.bmp")));
    QTest::newRow("missing") << dir_.filePath("missing.bmp") << false;
    QTest::newRow("a directory called .bmp") << dir_.filePath("folder.bmp") << false;
    QTest::newRow("a directory called .bmp, dropped") << dir_.filePath("folder.bmp") << true;
    QTest::newRow("missing, dropped") << dir_.filePath("gone.bmp") << true;
}

void DialogTest::namedFileThatCannotBeOpenedIsReported() {
    QFETCH(QString, file);
    QFETCH(bool, dropped);

    Harness h;
    h.pick(glyphPath_);
    const QString result = h.dialog.resultText();
    const QImage picture = h.picture();
    // Drag enter comes before the drop, as in a real drag; the unreadable .bmp name must still be
    // accepted so the drop is delivered.
    if (dropped) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&h.dialog, &enter);
        QVERIFY(enter.isAccepted());
        QApplication::sendEvent(&h.dialog, &drop);
        QTRY_COMPARE(h.messages.size(), size_t(1));
    } else {
        // Called directly, bypassing the chooser; its box is expected before the call returns.
        h.dialog.recogniseFile(file);
        QCOMPARE(h.messages.size(), size_t(1));
    }
    // The box a failed file question gets: the driver's, with its caption.
    QCOMPARE(h.messages[0].text, QStringLiteral("Read File Error! (%1)").arg(file));
    QCOMPARE(h.messages[0].caption, QString::fromLatin1(ReadErrorCaption));
    QCOMPARE(h.dialog.resultText(), result);
    QCOMPARE(h.picture(), picture);

    // A file that opens but does not load keeps the reader's own message.
    std::vector<uint8_t> twoBits = encodeBmp(solid(8, 8));
    twoBits[28] = 2;
    h.messages.clear();
    h.dialog.recogniseFile(writeBytes("two-bits-named.bmp", twoBits));
    QCOMPARE(h.messages.size(), size_t(1));
    QCOMPARE(h.messages[0].text, QStringLiteral("Bmp Must Be Black/White!"));
    QCOMPARE(h.messages[0].caption, QString::fromLatin1(ApplicationTitle));
}

void DialogTest::commandLineNamesOneFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");  // empty: none
    QTest::addColumn<bool>("error");
    QTest::newRow("nothing") << QStringList{} << "" << false;
    QTest::newRow("FILE") << QStringList{"a.bmp"} << "a.bmp" << false;
    QTest::newRow("--open FILE") << QStringList{"--open", "b.bmp"} << "b.bmp" << false;
    QTest::newRow("--open=FILE") << QStringList{"--open=c.bmp"} << "c.bmp" << false;
    // After -- every argument is a file name, even one that looks like an option.
    QTest::newRow("after --") << QStringList{"--", "--help"} << "--help" << false;
    QTest::newRow("two files") << QStringList{"a.bmp", "b.bmp"} << "" << true;
    QTest::newRow("--open and FILE") << QStringList{"--open", "a.bmp", "b.bmp"} << "" << true;
    // A delay that is not a number is an error even though only one file is named.
    QTest::newRow("delay not a number") << QStringList{"--screenshot-delay", "soon", "a.bmp"} << "" << true;
}

void DialogTest::commandLineNamesOneFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, error);

    DialogCommandLine commandLine;
    // Parsing succeeds for every row; the one-file rule and the delay check are applied only by
    // request().
    QVERIFY(commandLine.parser.parse(QStringList{"quillmark"} + arguments));
    const DialogCommandLine::Request request = commandLine.request();
    QCOMPARE(!request.error.isEmpty(), error);
    QCOMPARE(request.file.value_or(QString()), file);
    // No --screenshot is given, so no row may ask for one.
    QVERIFY(!request.screenshot);
}

void DialogTest::programAnswersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");  // a pattern its output (standard output and error) must match
    // The version text is escaped so its characters match literally.
    const QString version =
        QStringLiteral("^quillmark %1$").arg(QRegularExpression::escape(QString::fromLatin1(quillmark::version())));
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << R"(^Usage: \S*quillmark \[options\] \[FILE\]$)";
    // -h still prints help after a file; the pattern looks for the --open line of that help.
    QTest::newRow("-h after a file") << QStringList{"a.bmp", "-h"} << 0 << "^  --open <FILE> ";
    QTest::newRow("two files") << QStringList{"a.bmp", "b.bmp"} << 1
                               << "^quillmark: one file at a time: a.bmp and b.bmp given\n"
                                  "Try 'quillmark --help' for more information.$";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "^quillmark: Unknown option 'bogus'.$";
    QTest::newRow("--open and FILE") << QStringList{"--open", "a.bmp", "b.bmp"} << 1
                                     << "^quillmark: one file at a time: a.bmp and b.bmp given$";
}

void DialogTest::programAnswersWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);

    // Without any display variable or platform choice the program has no window system, so help,
    // version and errors must all be produced before a window exists.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    // Standard output and error are merged so one pattern can check what either stream printed.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUILLMARK_APP_PATH), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(program.readAll());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QVERIFY2(QRegularExpression(output, QRegularExpression::MultilineOption).match(out).hasMatch(),
             qPrintable(out));
}

void DialogTest::programOpensTheFileItIsGiven() {
    // The program's own window, pictured with and without a file named on
    // the command line: the glyph is in the frame only when one is named.
    auto shot = [&](const QStringList& arguments, const char* name) {
        // Runs the program on the offscreen platform and has it save its own window to target; a
        // run that does not finish within 30 s or exits non-zero gives a null image.
        const QString target = dir_.filePath(QString::fromLatin1(name));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUILLMARK_APP_PATH),
                      arguments + QStringList{"--screenshot", target, "--screenshot-delay", "300"});
        if (!program.waitForFinished(30000) || program.exitCode() != 0) return QImage();
        return QImage(target);
    };
    const QImage empty = shot({}, "empty.png");
    const QImage named = shot({glyphPath_}, "named.png");
    const QImage opened = shot({"--open", glyphPath_}, "opened.png");
    // The windowing layer's own options still pass through.
    const QImage platform = shot({"-platform", "offscreen", glyphPath_}, "platform.png");
    QVERIFY(!empty.isNull() && !named.isNull() && !opened.isNull() && !platform.isNull());
    // Naming the file plainly, through --open, or after platform options must give identical
    // window pictures.
    QCOMPARE(named, opened);
    QCOMPARE(named, platform);

    // The picture may have the window's frame around the dialog.
    MainDialog dialog;
    // Half of the size difference is taken as the frame width on each side, which holds when the
    // window frame is even around the dialog.
    const QSize border = (named.size() - dialog.size()) / 2;
    const QPoint ink =
        dialog.pictureFrame()->geometry().topLeft() + QPoint(8, 8) + QPoint(border.width(), border.height());
    QVERIFY(named.rect().contains(ink));
    // The glyph's first pixel is at the frame's origin plus 8 plus that border; it is inked only
    // when a file was named.
    QVERIFY(isBlack(named.pixel(ink)));
    QVERIFY(!isBlack(empty.pixel(ink)));
}

QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
