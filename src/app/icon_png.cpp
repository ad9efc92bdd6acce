// quillmark_icon_png SVG DIR SIZE...: draw the icon at each size into
// DIR/<size>x<size>/apps/quillmark.png, the layout of a desktop icon theme.
// A build step, not installed.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // At least one SIZE must follow SVG and DIR; a usage error returns 2 and a failed read or
    // write returns 1.
    if (argc < 4) {
        std::fprintf(stderr, "usage: quillmark_icon_png SVG DIR SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quillmark_icon_png: %s: not a valid SVG picture\n", argv[1]);
        return 1;
    }
    // Sizes start at argv[3] and are drawn in order; the first bad size stops the run, and files
    // written before it are kept.
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "quillmark_icon_png: %s: not a size in pixels\n", argv[i]);
            return 2;
        }
        // The picture starts fully transparent, so parts the SVG leaves unpainted stay clear in
        // the PNG.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The renderer scales the SVG to the painter's whole area, so every size gets the full
        // icon.
        renderer.render(&painter);
        painter.end();
        // For DIR "out" and size 48 this is "out/48x48/apps"; %2 is filled twice with the size.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        const QString file = dir + QStringLiteral("/quillmark.png");
        // mkpath also succeeds when the directory already exists.
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "quillmark_icon_png: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
