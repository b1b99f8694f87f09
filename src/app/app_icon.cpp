#include "app/app_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

struct IconFile {
    QSize size;
    QString path;
};

// Decodes a size when asked for it and keeps nothing: the window hands every size to the
// window system once. Qt's own engine would read through a QImageReader that guesses the
// format, which loads every image-format plugin to ask it first.
class PngSizesEngine final : public QIconEngine {
public:
    explicit PngSizesEngine(QList<IconFile> files)
        : m_files(std::move(files)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const IconFile* file = fileFor(size);
        return file ? file->size.boundedTo(size) : QSize();
    }

    // One look for every mode: the window and the about box ask for the normal one only.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const IconFile* file = fileFor(size);
        if (!file)
            return {};
        QImageReader reader(file->path, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        const QSize wanted = actualSize(size, mode, state);
        if (!image.isNull() && image.size() != wanted)
            image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const IconFile& file : m_files)
            sizes.append(file.size);
        return sizes;
    }

    bool isNull() override { return m_files.isEmpty(); }
    QString key() const override { return u"wendle.png"_s; }
    QIconEngine* clone() const override { return new PngSizesEngine(m_files); }

private:
    // The smallest size that covers the request, or else the largest.
    const IconFile* fileFor(const QSize& size) const {
        if (m_files.isEmpty())
            return nullptr;
        for (const IconFile& file : m_files)
            if (file.size.width() >= size.width() && file.size.height() >= size.height())
                return &file;
        return &m_files.last();
    }

    QList<IconFile> m_files; // smallest first
};

} // namespace

QIcon appIcon(int largest) {
    QList<IconFile> files;
    const QDir sizes(u":/icons"_s);
    for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int side = size.section(u'x', 0, 0).toInt();
        if (side > largest)
            continue;
        files.append({QSize(side, side), sizes.filePath(size + u"/" WENDLE_DESKTOP_ID ".png"_s)});
    }
    std::sort(files.begin(), files.end(),
              [](const IconFile& a, const IconFile& b) { return a.size.width() < b.size.width(); });
    return QIcon(new PngSizesEngine(std::move(files)));
}

} // namespace wendle
