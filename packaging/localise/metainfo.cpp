#include "metainfo.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace wendle::localise {

namespace {

bool translatable(const QStringList& open, QStringView element) {
    if (open.contains(u"releases"_s))
        return false;
    if (element == u"summary" || element == u"caption")
        return true;
    return (element == u"p" || element == u"li") && open.contains(u"description"_s);
}

void copyStart(const QXmlStreamReader& in, QXmlStreamWriter& out) {
    out.writeStartElement(in.qualifiedName().toString());
    out.writeAttributes(in.attributes());
}

// One text element, then its translations.
void writeTranslated(QXmlStreamReader& in, QXmlStreamWriter& out, Problems& problems) {
    const QString name = in.name().toString();
    const QXmlStreamAttributes attributes = in.attributes();
    const QString text =
        in.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
    if (in.hasError())
        return;
    out.writeStartElement(name);
    out.writeAttributes(attributes);
    out.writeCharacters(text);
    out.writeEndElement();
    for (const Language& language : languages()) {
        const std::optional<QString> translated = translation(language, text);
        if (!translated) {
            problems.add(u"<%1> has no %2 translation of \"%3\""_s.arg(name, language.code, text));
            continue;
        }
        out.writeStartElement(name);
        out.writeAttributes(attributes);
        out.writeAttribute(u"xml:lang"_s, language.locale);
        out.writeCharacters(*translated);
        out.writeEndElement();
    }
}

} // namespace

QString localisedMetainfo(const QString& english, Problems& problems) {
    QByteArray result; // written as bytes, the declaration names the encoding
    QXmlStreamReader in(english);
    QXmlStreamWriter out(&result);
    out.setAutoFormatting(true);
    out.setAutoFormattingIndent(2);
    QStringList open;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartDocument:
            out.writeStartDocument();
            break;
        case QXmlStreamReader::Comment:
            out.writeComment(in.text().toString());
            break;
        case QXmlStreamReader::StartElement:
            if (in.attributes().hasAttribute(u"xml:lang"_s)) {
                problems.add(u"the metainfo is translated already: <"_s + in.name() + u'>');
                in.skipCurrentElement();
            } else if (translatable(open, in.name())) {
                writeTranslated(in, out, problems);
            } else {
                copyStart(in, out);
                open.append(in.name().toString());
            }
            break;
        case QXmlStreamReader::EndElement:
            out.writeEndElement();
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (!in.isWhitespace())
                out.writeCharacters(in.text().toString());
            break;
        default:
            break;
        }
    }
    if (in.hasError())
        problems.add(u"the metainfo is not readable at line %1: %2"_s.arg(in.lineNumber())
                         .arg(in.errorString()));
    out.writeEndDocument();
    return QString::fromUtf8(result);
}

} // namespace wendle::localise
