// Writes the shipped desktop entry and AppStream metainfo with their translations, made from
// the English files and the translation tables embedded in the language library.
//   wendle-localise DESKTOP_IN METAINFO_IN DESKTOP_OUT METAINFO_OUT

#include "desktop_entry.h"
#include "metainfo.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace wendle::localise;

namespace {

bool read(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool write(const QString& path, const QString& text) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: wendle-localise DESKTOP_IN METAINFO_IN DESKTOP_OUT METAINFO_OUT\n",
                   stderr);
        return 2;
    }
    const QString desktopIn = QString::fromLocal8Bit(argv[1]);
    const QString metainfoIn = QString::fromLocal8Bit(argv[2]);
    QString desktop, metainfo;
    Problems problems;
    if (!read(desktopIn, desktop))
        problems.add(u"cannot read "_s + desktopIn);
    if (!read(metainfoIn, metainfo))
        problems.add(u"cannot read "_s + metainfoIn);
    if (!problems.any()) {
        desktop = localisedDesktopEntry(desktop, problems);
        metainfo = localisedMetainfo(metainfo, problems);
    }
    const QString desktopOut = QString::fromLocal8Bit(argv[3]);
    const QString metainfoOut = QString::fromLocal8Bit(argv[4]);
    if (!problems.any() && !write(desktopOut, desktop))
        problems.add(u"cannot write "_s + desktopOut);
    if (!problems.any() && !write(metainfoOut, metainfo))
        problems.add(u"cannot write "_s + metainfoOut);
    for (const QString& problem : std::as_const(problems.list))
        std::fprintf(stderr, "wendle-localise: %s\n", qUtf8Printable(problem));
    if (problems.any())
        std::fputs("wendle-localise: texts of the shipped files are translated in "
                   "src/language/translations; new ones are listed in "
                   "src/language/desktop_texts.cpp\n",
                   stderr);
    return problems.any() ? 1 : 0;
}
